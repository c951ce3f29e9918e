#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class RigPortrait;

// Introduces a cat that just came out of its box: its name and its figure,
// until the player taps OK.
class UIPopupBuyCat : public engine::Behaviour {
public:
    engine::ui::Text* catName = nullptr;
    engine::ui::Button* okBtn = nullptr;
    RigPortrait* graphic = nullptr;

    void OnShow(const std::string& name, int index);
    void OnClose();

protected:
    void Awake() override;
};

}  // namespace catnook
