#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/GameObject.h"
#include "MiniGameFixture.h"

namespace testing_support {

// The first cat offers games 1, 2 and 3 (indexes 0, 1 and 2), all ready;
// Play opens one of them through the choice and waits until it runs.
class CatGameFixture : public MiniGameFixture {
public:
    CatGameFixture() { cat().game = {{0, 1, 2}, {0, 0, 0}}; }

    void Play(int gameIndex) {
        OpenChoice();
        Pick(gameIndex);
        ToPlay();
    }
    // An active object by name; the test fails (by an exception) without one.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = scene.harness().Find(name);
        if (!o) throw std::logic_error(name + " is not shown");
        return *o;
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.1) {
        scene.harness().Do().Drag(from, to, seconds);
    }
    void TapAt(engine::Vec2 world) { scene.harness().TapWorld(world); }
    // The win or lose window has opened (a second after the game's end).
    void AwaitResult() { Advance(1.5); }
};

}  // namespace testing_support
