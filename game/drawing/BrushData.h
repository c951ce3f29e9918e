#pragma once

#include "game/content/ContentReferences.h"

namespace catnook {

// One brush: its dab picture and how a stroke lays the dabs (world units).
struct BrushData {
    SpriteName sprite;
    float lineSpace = 0.05f;     // distance between dabs along a stroke
    float dontDrawSpace = 0.01f; // smallest movement that lays a single dab
    float lerpSpeed = 20.0f;     // how fast the stroke follows the finger, per second
};

}  // namespace catnook
