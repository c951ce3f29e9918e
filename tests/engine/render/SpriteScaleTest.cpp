/*
 * Checks, case by case, how large a sprite's art must be rasterised for the size it has on screen.
 * The item's transform and size go in together with the art's own size, and one factor comes out.
 */
#include "engine/render/SpriteScale.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteScreenScale, AStretchedSpriteNeedsItsStretchAndASlicedAxisOnlyItsBorders) {
    struct Case {
        const char* what;
        Affine transform;
        Vec2 size;
        float slice[4];
        float scale;
    };
    const Vec2 art{160, 160};
    // The larger axis decides. A 640x480 item from 160x160 art needs 640 / 160 = 4 across and 480
    // / 160 = 3 down. Slicing left and right takes the width out, leaving 3; slicing both axes
    // leaves only the transform's scale.
    const Case cases[] = {
        {"drawn at its size", Affine::TRS({0, 0}, 0, {1, -1}), {160, 160}, {0, 0, 0, 0}, 1.0f},
        {"stretched wide", Affine::TRS({0, 0}, 0, {1, -1}), {640, 160}, {0, 0, 0, 0}, 4.0f},
        {"a window twice the screen's scale", Affine::TRS({0, 0}, 0, {2, -2}), {160, 80}, {0, 0, 0, 0}, 2.0f},
        {"a nine-sliced window frame", Affine::TRS({0, 0}, 0, {1, -1}), {640, 480}, {40, 40, 40, 40}, 1.0f},
        {"nine-sliced on a doubled screen", Affine::TRS({0, 0}, 0, {2, -2}), {640, 480}, {40, 40, 40, 40}, 2.0f},
        // Sliced across only: the height still stretches the art.
        {"sliced left and right", Affine::TRS({0, 0}, 0, {1, -1}), {640, 480}, {40, 0, 40, 0}, 3.0f},
        {"turned a quarter", Affine::TRS({0, 0}, 1.5707963f, {1, -1}), {320, 160}, {0, 0, 0, 0}, 2.0f},
    };
    for (const Case& c : cases) {
        DrawItem item;
        item.transform = c.transform;
        item.size = c.size;
        std::copy(std::begin(c.slice), std::end(c.slice), item.slice);
        // The quarter turn goes through sine and cosine, so an exact comparison could fail on
        // rounding.
        EXPECT_NEAR(SpriteScreenScale(item, art), c.scale, 1e-4) << c.what;
    }
}

}  // namespace
}  // namespace engine
