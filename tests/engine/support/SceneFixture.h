#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"

namespace engine::test {

inline ::testing::AssertionResult VecNear(Vec2 got, Vec2 want, float eps = 1e-4f) {
    if (std::abs(got.x - want.x) <= eps && std::abs(got.y - want.y) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not (" << want.x << ", " << want.y
                                         << ")";
}

// A world at 1280x720 with a 200x100 px sprite "box", stepped at 60 fps.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    SceneFixture() {
        SpriteInfo box;
        box.name = "box";
        box.size = {200, 100};
        boxSprite = sprites.Register(box);
    }

    void Step(float dt = kFrame) {
        world.Step(dt, input);
        input.BeginFrame();
    }
    void StepSeconds(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Step();
    }
    // Press and release at a screen point in one frame.
    void TapScreen(Vec2 px) {
        input.PointerDown(px);
        input.PointerUp(px);
        Step();
    }

    // What test behaviours record; declared before the world so that it
    // outlives the calls the world's teardown makes.
    std::vector<std::string> log;
    SpriteLibrary sprites;
    SpriteId boxSprite = kNoSprite;
    World world{sprites};
    Input input;
};

}  // namespace engine::test
