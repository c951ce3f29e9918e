#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class AlphaGroup;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;
struct HumanData;

// A speech bubble of a help dialog: who speaks (name, avatar, skin) and what.
class UICharacterMessage : public engine::Behaviour {
public:
    static constexpr float kHideSeconds = 0.2f;
    static constexpr float kShowSeconds = 0.15f;
    // It grows from and shrinks to these (not while motion is reduced).
    static constexpr float kShowFromScale = 0.9f;
    static constexpr float kHideToScale = 0.8f;

    // Binds the bubble `name` of the dialog's layout.
    static UICharacterMessage& Bind(const WindowLayout& layout, const std::string& name, const HumanData& people);

    engine::ui::Text* playerName = nullptr;
    engine::ui::Image* avt = nullptr;
    engine::ui::Image* skin = nullptr;
    engine::ui::Text* talkTxt = nullptr;
    engine::AlphaGroup* anim = nullptr;
    // Only the text changes: the speaker stays as drawn.
    bool isTest = true;

    // Shows the bubble with `message`; unless isTest, drawn as the player
    // (isMain) or the partner.
    void OnShow(bool isMain, const std::string& message);
    // The "RemoveTalk" animation: it shrinks and fades, then hides.
    void PlayHideAnim();
    void OnHide();

private:
    const HumanData* people_ = nullptr;
};

}  // namespace catnook
