#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

// One tab of a window's tab row (pooled): a caption, a button and the mark
// that shows it is the selected one.
class UITabItem : public engine::Behaviour {
public:
    engine::ui::Text* tabName = nullptr;
    engine::ui::Button* btn = nullptr;
    engine::GameObject* selectGo = nullptr;
    // What a tap on the tab does, before the tab marks itself selected.
    std::function<void()> onSelect;

    void OnShow(std::string tab, std::function<void()> a);
    void ShowSelectGo();
    void HiddenSelectGo();

protected:
    void Awake() override;
};

}  // namespace catnook
