#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace catnook {

// One claw of the claw game, on its socket of a paw. Cut, it comes off the
// paw and flies: a push and a spin, then it falls and is gone two seconds
// later. SetUp puts it back for the next attempt.
class LegCat : public engine::Behaviour {
public:
    static constexpr float kGoneAfter = 2.0f;
    // The random share of the push and of the spin.
    static constexpr float kForceMin = 0.8f, kForceMax = 1.2f;
    static constexpr float kTorqueMin = 0.7f, kTorqueMax = 1.2f;

    // Set in the scene.
    engine::Rigidbody* r2 = nullptr;
    engine::Collider* col = nullptr;
    float forceAdd = 200;
    // The push's direction for a cut swiped to the right (x is mirrored for
    // one swiped to the left) and the spin's torque, counter-clockwise.
    engine::Vec2 direction;
    float torque = 0;
    // Its laid-out place on the paw.
    engine::GameObject* parent = nullptr;
    engine::Vec2 defaultPos;
    float defaultRot = 0;
    engine::Vec2 defaultScale{1, 1};
    // Counted in the right paw's row of marks.
    bool isRight = true;
    // The layer a claw on its paw is hit on, and the one a flying claw is
    // moved to so that it is never hit again.
    int onPawLayer = 0;
    int flyingLayer = 0;
    // Where a flying claw goes: it leaves its paw, but not the game.
    engine::GameObject* flightParent = nullptr;
    int onPawSortingOrder = 0;
    int flyingSortingOrder = 0;

    // Back on its socket, still and ready to be cut.
    void SetUp();
    // Cut by a swipe to the right (sign 1) or to the left (-1): it flies off.
    void Remove(float sign);
    bool IsOnPaw() const { return onPaw_; }

protected:
    void Awake() override;

private:
    engine::TweenHandle gone_;
    bool onPaw_ = true;
};

}  // namespace catnook
