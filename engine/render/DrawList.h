#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/PixelRect.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// One thing to draw. The scene fills a list of these each frame, already in
// back-to-front order; a renderer only reads it.
//
// `transform` maps the item's local space (y up) to screen pixels (y down).
// A sprite covers the local rectangle of `size` placed so that `pivot`
// (0..1 of the size, from the bottom-left) sits at the local origin.
struct DrawItem {
    enum class Kind : uint8_t { Sprite, Rect, Text, Line };

    Kind kind = Kind::Sprite;
    Affine transform;
    Color color;           // final colour, alpha already multiplied down the tree
    Vec2 size;             // Sprite, Rect, Text box: local size
    Vec2 pivot{0.5f, 0.5f};

    SpriteId sprite = kNoSprite;  // Sprite
    bool flipX = false;           // Sprite
    bool flipY = false;           // Sprite
    // Nine-slice borders in local units (left, bottom, right, top); all zero = stretch.
    float slice[4] = {0, 0, 0, 0};

    std::string text;             // Text
    std::string font;             // Text: font name, empty = default
    float fontSize = 0;           // Text: in local units
    TextAlign align = TextAlign::Center;
    bool wrap = false;            // Text: wrap at size.x (besides at each '\n')

    std::vector<Vec2> points;     // Line: local points
    float lineWidth = 0;          // Line: local units

    bool clip = false;            // draw only inside clipRect
    PixelRect clipRect;
};

struct DrawList {
    Color clearColor{0.96f, 0.93f, 0.88f, 1.0f};
    std::vector<DrawItem> items;

    void Clear() { items.clear(); }
};

}  // namespace engine
