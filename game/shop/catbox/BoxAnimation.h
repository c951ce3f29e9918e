#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Image;
}

namespace catnook {

// The cat box's little show, played by clip name like a figure's animation:
//   "BoxAppear"     the closed box drops in         -> event "OnComplete"
//   "BoxIdle"       it wobbles: something is inside -> event "OnComplete1"
//   "OpenBoxClose"  it bursts open and fades away    -> event "OnComplete2"
// Each clip sends its event once, at its end, to `onEvent`.
class BoxAnimation : public engine::Behaviour {
public:
    static constexpr const char* kAppear = "BoxAppear";
    static constexpr const char* kIdle = "BoxIdle";
    static constexpr const char* kOpen = "OpenBoxClose";

    engine::ui::Image* box = nullptr;
    // The burst of light behind the opening box.
    engine::ui::Image* glow = nullptr;
    engine::SpriteId closedSprite = engine::kNoSprite;
    engine::SpriteId openSprite = engine::kNoSprite;
    std::function<void(std::string_view event)> onEvent;

    // Starts a clip from its beginning, stopping the one playing; false
    // (and nothing changes) for a clip it does not have.
    bool Play(std::string_view clip);
    // The clip playing or last played; empty before the first.
    const std::string& Current() const { return current_; }

private:
    void Send(const char* event);
    // Puts the pieces back to how every clip starts.
    void Reset();

    engine::SequenceHandle sequence_;
    std::string current_;
};

}  // namespace catnook
