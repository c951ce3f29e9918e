#pragma once

#include "engine/core/Vec2.h"

namespace catnook {

// The spotlight's picture is this many canvas units across at scale 1.
inline constexpr float kSpotlightSize = 330;

// The scale that makes the spotlight frame a control of this size (canvas
// units): a little larger than the control's larger side, and flattened by
// a quarter for a wide control (at least 1.1 times as wide as tall), so that
// it hugs a row of text instead of lighting what lies above and below it.
engine::Vec2 SpotlightScale(engine::Vec2 controlSize);

}  // namespace catnook
