/*
 * Finds the built widgets that a window asks for by name and reports those that are missing or
 * ambiguous. Bind in the header gets its object from BindObject and then asks it for the
 * component; KindOf and Demangle only supply words for the message when that fails. Errors leave
 * through Fail, which adds the file name.
 */
#include "game/ui/layout/WindowLayout.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/ContentError.h"

namespace catnook {

namespace {

void FindNamed(engine::GameObject& object, std::string_view name, std::vector<engine::GameObject*>& out) {
    if (object.Name() == name) out.push_back(&object);
    for (engine::GameObject* child : object.Children()) FindNamed(*child, name, out);
}

}  // namespace

// Splits the name at its slashes, collects the widgets with the last part's name, then drops those
// whose parents do not match. For "tab0/selectGo" every selectGo is found first and only one
// directly under a tab0 stays.
engine::GameObject& WindowLayout::BindObject(std::string_view name) const {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t slash = name.find('/', start);
        parts.push_back(name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::vector<engine::GameObject*> named;
    FindNamed(*root_, parts.back(), named);
    // A path names the last widget's parents, nearest last.
    std::erase_if(named, [&](engine::GameObject* o) {
        for (size_t i = parts.size() - 1; i-- > 0;) {
            // The climb ends at the layout's root, so objects above it in the scene cannot match a
            // path.
            o = o == root_ ? nullptr : o->Parent();
            if (!o || o->Name() != parts[i]) return true;
        }
        return false;
    });
    const bool isPath = parts.size() > 1;
    if (named.empty()) Fail(name, isPath ? "no widget at this path" : "no widget of this name");
    if (named.size() > 1) {
        Fail(name, std::to_string(named.size()) + " widgets have this " + (isPath ? "path" : "name") +
                       "; bind it by a longer path");
    }
    return *named.front();
}

std::string WindowLayout::Demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

// The order matters: a Toggle is also a Button, and controls carry an Image as background, so
// Toggle comes before Button and Image comes last.
std::string WindowLayout::KindOf(const engine::GameObject& object) {
    if (object.GetComponent<engine::ui::Toggle>()) return "a Toggle";
    if (object.GetComponent<engine::ui::Button>()) return "a Button";
    if (object.GetComponent<engine::ui::Slider>()) return "a Slider";
    if (object.GetComponent<engine::ui::InputField>()) return "an InputField";
    if (object.GetComponent<engine::ui::ScrollView>()) return "a ScrollView";
    if (object.GetComponent<engine::ui::Text>()) return "a Text";
    if (object.GetComponent<engine::ui::Image>()) return "an Image";
    return "an Object";
}

void WindowLayout::Fail(std::string_view widget, const std::string& message) const {
    throw ContentError({{file_, std::string(widget), message}});
}

}  // namespace catnook
