#pragma once

#include <functional>
#include <optional>

namespace engine {
class GameObject;
class TweenHandle;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace catnook {

// How one window's white flash runs; each window keeps its own.
struct FlashTimings {
    float fadeIn = 0;
    float hold = 0;
    float fadeOut = 0;
    // The alpha the fade-in starts from; unset, from wherever the image is.
    std::optional<float> fromAlpha;
    // On real time: a stopped game must not keep the white up.
    bool unscaled = false;
};

// A flash's timings as played: while motion is reduced, a short plain fade
// with no hold at white.
FlashTimings Calmed(FlashTimings timings);

// The white flash that hides a change on screen: `image` shows and fades to
// white, `atWhite` runs, the white holds, fades away and the image hides
// (calmed while motion is reduced).
// Whatever `tween` holds is killed first and the flash is kept there; it is
// linked to `owner` and dies with it.
void PlayWhiteFlash(engine::TweenHandle& tween, engine::ui::Image& image, const engine::GameObject& owner,
                    const FlashTimings& timings, std::function<void()> atWhite);

}  // namespace catnook
