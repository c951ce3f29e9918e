#pragma once

#include "engine/anim/TweenHandle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

// The hearts an endless game has earned so far, on its heads-up counter.
// Each gain plays the "RewardHeart" effect: a heart pops up out of the
// counter and the counter gives a pulse.
struct MiniGameHeartCounter {
    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kPopRise = 70.0f;  // reference pixels

    // Set in the scene: the counter, its number, and the heart that pops.
    engine::ui::Image* counter = nullptr;
    engine::ui::Text* text = nullptr;
    engine::ui::Image* heart = nullptr;
    int value = 0;

    // Back to 0, nothing playing.
    void Reset();
    void Add(int hearts);

private:
    engine::SequenceHandle pop_;
};

}  // namespace catnook
