/*
 * Moves one claw between two states: fixed to its paw and hittable, or flying loose under the
 * game's root. SetUp and Remove switch layer, parent, body type and sorting order together, and
 * onPaw_ makes a second Remove do nothing.
 */
#include "game/minigames/claws/LegCat.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace catnook {

void LegCat::Awake() {
    // Claws never push each other, on the paw or in flight.
    col->SetCollidesWith(0);
}

void LegCat::SetUp() {
    // A hide call still waiting from the last cut would otherwise switch off the claw just put
    // back.
    gone_.Kill();
    engine::GameObject& claw = Object();
    claw.SetActive(true);
    col->SetLayer(onPawLayer);
    r2->SetType(engine::BodyType::Kinematic);
    r2->SetVelocity({0, 0});
    r2->SetAngularVelocity(0);
    claw.SetParent(parent);
    claw.SetLocalPosition(defaultPos);
    claw.SetLocalRotation(defaultRot);
    claw.SetLocalScale(defaultScale);
    claw.SetSortingOrder(onPawSortingOrder);
    onPaw_ = true;
}

void LegCat::Remove(float sign) {
    if (!onPaw_) return;
    onPaw_ = false;
    engine::GameObject& claw = Object();
    // Off the moving paw first: a body may not hang below a moving one.
    col->SetLayer(flyingLayer);
    claw.SetParent(flightParent, true);
    claw.SetSortingOrder(flyingSortingOrder);
    r2->SetType(engine::BodyType::Dynamic);
    auto& random = engine::Random::Instance();
    // A left swipe turns {0.45, 1.2} into (-90, 240), then scaled by 0.8 to 1.2; the upward part
    // keeps its sign.
    r2->ApplyForce(engine::Vec2{direction.x * sign, direction.y} * forceAdd * random.Range(kForceMin, kForceMax));
    r2->ApplyTorque(torque * sign * random.Range(kTorqueMin, kTorqueMax));
    gone_.Kill();
    gone_ = GetWorld().Tweens().DelayedCall(kGoneAfter, [this] { Object().SetActive(false); }).LinkTo(claw);
}

}  // namespace catnook
