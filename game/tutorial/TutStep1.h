#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;
struct HumanData;

// The partner's card that greets the player on the first run: name, avatar
// and skin. It pops in; when the pop-in ends, `onCompleteAnim` runs.
class TutStep1 : public engine::Behaviour {
public:
    static constexpr float kIntroSeconds = 0.35f;
    // The card grows from this (not while motion is reduced).
    static constexpr float kIntroFromScale = 0.6f;

    // Binds the card `name` of the tutorial's layout.
    static void BindCard(TutStep1& card, const WindowLayout& layout, const std::string& name, const HumanData& people);

    engine::ui::Text* playerName = nullptr;
    engine::ui::Image* avt = nullptr;
    engine::ui::Image* skin = nullptr;
    std::function<void()> onCompleteAnim;

    // Shows the card of the second character and plays its pop-in.
    virtual void OnShow();
    virtual void OnCompleteAnim();
    void Hide();

protected:
    const HumanData* people_ = nullptr;
};

}  // namespace catnook
