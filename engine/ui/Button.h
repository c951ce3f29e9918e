#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// How a button looks in each state, applied to its target graphic: a colour
// multiplied onto it, and for an Image target optionally another sprite
// (kNoSprite keeps the image's own).
struct ButtonLooks {
    engine::Color normal = engine::Color::White();
    engine::Color pressed{0.78f, 0.78f, 0.78f, 1};
    engine::Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    SpriteId pressedSprite = kNoSprite;
    SpriteId disabledSprite = kNoSprite;
};

// A tap target that runs its onClick listeners when the pointer goes down
// and up on it in a frame's interface step. The listeners may close or
// destroy the button's window: destruction waits for the end of the frame.
class Button : public Selectable {
public:
    Event<>& OnClickEvent() { return onClick_; }
    // Shorthand for OnClickEvent().AddListener.
    Event<>::ListenerId AddListener(std::function<void()> listener) { return onClick_.AddListener(std::move(listener)); }

    const ButtonLooks& Looks() const { return looks_; }
    void SetLooks(const ButtonLooks& looks) {
        looks_ = looks;
        ApplyLook();
    }

    // When set, a click first calls the canvas's click sound hook.
    bool PlaysClickSound() const { return playsClickSound_; }
    void SetPlaysClickSound(bool plays) { playsClickSound_ = plays; }

    // Runs a click as if tapped (the click sound hook included), when interactable.
    void Click();

protected:
    void ApplyLook() override;
    void OnClick() override;

private:
    Event<> onClick_;
    ButtonLooks looks_;
    bool playsClickSound_ = false;
};

}  // namespace engine::ui
