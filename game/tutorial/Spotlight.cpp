/*
 * Derives the spotlight's scale from a control's size alone, keeping no state.
 */
#include "game/tutorial/Spotlight.h"

#include <algorithm>

namespace catnook {

engine::Vec2 SpotlightScale(engine::Vec2 controlSize) {
    const float w = controlSize.x, h = controlSize.y;
    const float m = std::max(w / kSpotlightSize + 0.1f, h / kSpotlightSize + 0.1f);
    const bool wide = h > 0 && w / h >= 1.1f;
    // A 660 by 110 control gives m = 2.1, so (2.15, 1.9).
    return {m + 0.05f, wide ? m - 0.2f : m + 0.05f};
}

}  // namespace catnook
