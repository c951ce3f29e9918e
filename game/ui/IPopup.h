#pragma once

#include <functional>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class AlphaGroup;
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// Base of the regular popups: fades its own alpha group in and out, closes
// from its close button and registers with the popup registry, so that only
// one popup is visible at a time over the dim panel.
class IPopup : public engine::Behaviour {
public:
    static constexpr float kSuddenFlashIn = 0.25f;
    static constexpr float kSuddenFlashHold = 0.25f;
    static constexpr float kSuddenFlashOut = 0.3f;

    engine::AlphaGroup* group = nullptr;
    float timeFadeIn = 0.2f;
    float timeFadeOut = 0.2f;
    engine::ui::Button* closeBtn = nullptr;
    // What Enter presses while this popup is on top (null: Enter does nothing).
    engine::ui::Button* defaultBtn = nullptr;
    engine::TweenHandle fadeTween;

    // Binds closeBtn and `group`, the alpha group of the layout's root.
    // A subclass that binds more calls this first.
    void Bind(const WindowLayout& layout);

    // Closes at once (no fade) and takes the dim panel away.
    virtual void OnClose();
    virtual void OnShow();
    // Fades out and hides, leaving the dim panel: another popup takes over.
    // A popup on its way out takes no more taps.
    virtual void OnExitNotClosePopup();

    // A window that belongs to this popup opens over it (the menu's weather
    // and area windows): the popup fades out under it, as under the next
    // popup, so its ribbon and close button do not show and take no taps;
    // the window closes with the popup, whichever way the popup goes.
    // `childClose` is the child's close button, which Escape presses.
    void ShowChild(engine::GameObject& child, engine::ui::Button* childClose);
    // The child window closed by itself: the popup comes back.
    void OnChildClosed(engine::GameObject& child);
    bool HasChild() const { return !children_.empty(); }

    // The buttons Escape and Enter press while this popup is on top: those
    // of the child window opened last when there is one (a child has no
    // default button), else its own (Escape: its close button, unless the
    // popup's close button keeps something that Escape should drop).
    virtual engine::ui::Button* EscapeButton() const;
    engine::ui::Button* EnterButton() const;

protected:
    // Runs once, when the popup first becomes active: binds the close button.
    // An override calls this first, then binds its own buttons.
    void Awake() override;

    // Comes back over the house after the player placed or cancelled an item:
    // the popup's own flash image turns white, the popup registers and shows
    // at once behind it and `work` runs, then the flash fades away.
    void SuddenShow(engine::ui::Image* flashIm, std::function<void()> work);
    // What a popup's own flash does at full white: the navigation bar goes,
    // the popup registers and shows at once, then `work` runs.
    void ShowAtWhite(const std::function<void()>& work);

private:
    // Shown and taking taps, or faded out and not.
    void FadeGroup(bool shown, float seconds);
    void CloseChildren();

    engine::TweenHandle suddenFlashTween_;
    struct Child {
        engine::GameObject* object;
        engine::ui::Button* closeBtn;
    };
    std::vector<Child> children_;
};

}  // namespace catnook
