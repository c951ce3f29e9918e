/*
 * Forwards settings and pushes to the Box2D body that OnAttached obtains from PhysicsWorld and
 * DestroyBody gives back. Mass and the pushes go through Current, which first has PhysicsWorld
 * take up the game's changes; velocities and plain settings go straight to the body. Without a
 * body, setters and pushes have no effect apart from the stored type, and getters fall back to
 * fixed values.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Collider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.0f;

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

PhysicsWorld& Rigidbody::Physics() const { return GetWorld().Physics(); }

// The cast lets the const Mass() bring the shapes up to date before reading. With no body there is
// nothing to take up, and callers must test for nullptr.
b2Body* Rigidbody::Current() const {
    if (body_) Physics().TakeUpChanges(const_cast<Rigidbody&>(*this));
    return body_;
}

void Rigidbody::OnAttached() { body_ = Physics().CreateBody(*this); }

void Rigidbody::OnDestroying() { DestroyBody(); }

// A repeated call returns at once. body_ is cleared last, so it is still set while
// PhysicsWorld::DestroyBody runs.
void Rigidbody::DestroyBody() {
    if (!body_) return;
    // Colliders may outlive the body, so their back pointers go before the list that finds them is
    // cleared.
    for (Shape& shape : shapes_) shape.collider->attachedBody_ = nullptr;
    shapes_.clear();  // Box2D drops the fixtures with the body
    Physics().DestroyBody(*this);
    body_ = nullptr;
}

void Rigidbody::DestroyFixtures(Shape& shape) {
    for (b2Fixture* f : shape.fixtures) body_->DestroyFixture(f);
    shape.fixtures.clear();
}

// Removes one collider's fixtures and leaves the body alive. A collider that is not among the
// shapes is left untouched.
void Rigidbody::Detach(Collider& collider) {
    auto it = std::find_if(shapes_.begin(), shapes_.end(), [&](const Shape& s) { return s.collider == &collider; });
    if (it == shapes_.end()) return;
    DestroyFixtures(*it);
    shapes_.erase(it);
    collider.attachedBody_ = nullptr;
}

void Rigidbody::SetType(BodyType type) {
    type_ = type;
    if (body_) body_->SetType(ToB2(type));
}

Vec2 Rigidbody::Velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

// Box2D counts in radians: a body turning at pi radians a second reads as 180 here, and setting
// 180 passes pi on.
float Rigidbody::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() / kRadians : 0.0f; }

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kRadians);
}

float Rigidbody::GravityScale() const { return body_ ? body_->GetGravityScale() : 1.0f; }
void Rigidbody::SetGravityScale(float scale) {
    if (body_) body_->SetGravityScale(scale);
}

float Rigidbody::LinearDamping() const { return body_ ? body_->GetLinearDamping() : 0.0f; }
void Rigidbody::SetLinearDamping(float damping) {
    if (body_) body_->SetLinearDamping(damping);
}

float Rigidbody::AngularDamping() const { return body_ ? body_->GetAngularDamping() : 0.0f; }
void Rigidbody::SetAngularDamping(float damping) {
    if (body_) body_->SetAngularDamping(damping);
}

bool Rigidbody::FixedRotation() const { return body_ && body_->IsFixedRotation(); }
void Rigidbody::SetFixedRotation(bool fixed) {
    if (body_) body_->SetFixedRotation(fixed);
}

void Rigidbody::SetBullet(bool bullet) {
    if (body_) body_->SetBullet(bullet);
}

float Rigidbody::Mass() const {
    const b2Body* body = Current();
    return body ? body->GetMass() : 0.0f;
}

bool Rigidbody::IsAwake() const { return body_ && body_->IsAwake(); }

// The last argument, true, wakes a sleeping body; Box2D would otherwise ignore the push. The other
// pushes do the same.
void Rigidbody::ApplyForce(Vec2 force) {
    if (b2Body* body = Current()) body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody::ApplyForceAtPoint(Vec2 force, Vec2 worldPoint) {
    if (b2Body* body = Current()) body->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody::ApplyTorque(float torque) {
    if (b2Body* body = Current()) body->ApplyTorque(torque, true);
}

void Rigidbody::ApplyImpulse(Vec2 impulse) {
    if (b2Body* body = Current()) body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody::ApplyImpulseAtPoint(Vec2 impulse, Vec2 worldPoint) {
    if (b2Body* body = Current()) body->ApplyLinearImpulse({impulse.x, impulse.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody::ApplyAngularImpulse(float impulse) {
    if (b2Body* body = Current()) body->ApplyAngularImpulse(impulse, true);
}

}  // namespace engine
