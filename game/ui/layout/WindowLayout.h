#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace engine {
class AlphaGroup;
}
namespace engine::ui {
class Button;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace catnook {

// The widgets one layout file built, for a window to bind its fields by
// name: `closeBtn = &layout.Bind<engine::ui::Button>("closeBtn")`. Where
// names repeat, the end of a path tells them apart ("tab0/selectGo").
// A missing name, a name used twice, or a widget without the asked
// component throws ContentError naming the file and the widget, so a
// window that does not match its layout stops the start.
class WindowLayout {
public:
    WindowLayout(std::string file, engine::GameObject& root) : file_(std::move(file)), root_(&root) {}

    const std::string& File() const { return file_; }
    engine::GameObject& Root() const { return *root_; }

    engine::GameObject& BindObject(std::string_view name) const;

    template <class T>
    T& Bind(std::string_view name) const {
        engine::GameObject& object = BindObject(name);
        if (T* component = object.GetComponent<T>()) return *component;
        Fail(name, "is " + KindOf(object) + ", not " + KindName<T>());
    }

private:
    template <class T>
    static std::string KindName() {
        if constexpr (std::is_same_v<T, engine::ui::Toggle>) return "a Toggle";
        else if constexpr (std::is_same_v<T, engine::ui::Button>) return "a Button";
        else if constexpr (std::is_same_v<T, engine::ui::Image>) return "an Image";
        else if constexpr (std::is_same_v<T, engine::ui::Text>) return "a Text";
        else if constexpr (std::is_same_v<T, engine::ui::Slider>) return "a Slider";
        else if constexpr (std::is_same_v<T, engine::ui::InputField>) return "an InputField";
        else if constexpr (std::is_same_v<T, engine::ui::ScrollView>) return "a ScrollView";
        else if constexpr (std::is_same_v<T, engine::AlphaGroup>) return "a widget with an alphaGroup";
        else return "a " + Demangle(typeid(T).name());
    }
    static std::string Demangle(const char* name);
    // "a Button", "an Image", ... by the object's main component.
    static std::string KindOf(const engine::GameObject& object);
    [[noreturn]] void Fail(std::string_view widget, const std::string& message) const;

    std::string file_;
    engine::GameObject* root_;
};

}  // namespace catnook
