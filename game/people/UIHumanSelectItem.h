#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

class UIChooseCharacter;
class WindowLayout;

// One look on the character choice: its portrait in the skin colour last
// chosen for it, and a mark while one of the two people has it.
class UIHumanSelectItem : public engine::Behaviour {
public:
    // Binds the look template's widgets (lookIcon, lookSkin, selectGo) of
    // `layout`, whose root is the look's button.
    static UIHumanSelectItem& Bind(const WindowLayout& layout, UIChooseCharacter& owner, HumanType type, int index);

    void ChangeColor(engine::Color colour, int colorIndex);
    void SetSelected(bool selected);

    engine::ui::Image* iconIm = nullptr;
    engine::ui::Image* skinIm = nullptr;
    engine::GameObject* selectGo = nullptr;
    engine::ui::Button* btn = nullptr;
    HumanType type = HumanType::Female;
    int index = 0;
    int colorIndex = 0;
};

}  // namespace catnook
