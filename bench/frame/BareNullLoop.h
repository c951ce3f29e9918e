#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

// The benchmark scene written by hand against the null renderer: what a
// game loop with no engine around it does each frame. It moves the sprites,
// works out each one's screen transform through the camera and its colour,
// sorts everything by drawing order and fills the draw list a renderer reads.
class BareNullLoop {
public:
    BareNullLoop();

    const engine::DrawList& Frame();

private:
    struct Sprite {
        engine::Vec2 position;  // world units
        engine::Vec2 velocity;
        float angle, spin, scale, alpha;
    };
    struct Label {
        engine::Vec2 position;
        std::string text;
    };
    struct Placed {
        int order;
        uint32_t index;  // sprites first, then labels: creation order
        engine::Affine transform;
    };

    std::vector<Sprite> sprites_;
    std::vector<Label> labels_;
    std::vector<Placed> placed_;
    engine::DrawList list_;
};
