#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider;
class PhysicsWorld;

// Static: never moves by itself (walls, floors). Kinematic: moves only as its
// velocity or the game's moves of its object say, and pushes dynamic bodies
// without being pushed. Dynamic: falls, is pushed and spins.
enum class BodyType { Static, Kinematic, Dynamic };

// Makes its object a body of the world's simulation (World::Physics()). The
// colliders on the object and below it (down to an object with a body of its
// own) are its shapes; their material gives it its mass.
//
// The body and its object stay one: after every fixed step the object takes
// the body's position and turn, and when the game moves or turns the object
// (or its parent) the body jumps there at the next step. The object's scale
// shapes the colliders; the body itself has none.
//
// Pushes and Mass() see the colliders and the object's pose as they are at the
// call. Forces and torques act during the next fixed step only (a force F pushes
// like an impulse of F times the fixed step); to push steadily, apply them in
// a behaviour's FixedUpdate. Impulses change the velocity at once. Units: world
// units, seconds and the colliders' density; turns and angular velocities in
// degrees, counter-clockwise; torques and angular impulses counter-clockwise
// positive, in mass times world units squared per second squared (per second).
//
// Objects move with their bodies only at fixed steps (no smoothing between
// them). A moving body below another moving body is not supported: give each
// flung piece its own root (SetParent(nullptr, true)) before it flies.
class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic) : type_(type) {}

    BodyType Type() const { return type_; }
    // A dynamic body turned kinematic keeps its velocity; one turned static stops.
    void SetType(BodyType type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float GravityScale() const;
    void SetGravityScale(float scale);
    float LinearDamping() const;
    void SetLinearDamping(float damping);
    float AngularDamping() const;
    void SetAngularDamping(float damping);
    // A body that never turns (a character standing upright).
    bool FixedRotation() const;
    void SetFixedRotation(bool fixed);
    // Keeps a fast body from passing through thin ones (costs more).
    void SetBullet(bool bullet);
    // From the colliders' density and area.
    float Mass() const;
    bool IsAwake() const;

    // Dynamic bodies only; the others ignore them.
    void ApplyForce(Vec2 force);
    void ApplyForceAtPoint(Vec2 force, Vec2 worldPoint);
    void ApplyTorque(float torque);
    void ApplyImpulse(Vec2 impulse);
    void ApplyImpulseAtPoint(Vec2 impulse, Vec2 worldPoint);
    void ApplyAngularImpulse(float impulse);

protected:
    void OnAttached() override;
    void OnDestroying() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    // One collider as the body simulates it.
    struct Shape {
        Collider* collider = nullptr;
        uint64_t version = 0;
        Affine toBody;  // the collider object's space to the body's
        std::vector<b2Fixture*> fixtures;
    };

    PhysicsWorld& Physics() const;
    // The body with the game's changes taken up (nullptr once destroyed).
    b2Body* Current() const;
    void Detach(Collider& collider);
    void DestroyFixtures(Shape& shape);
    void DestroyBody();

    BodyType type_;
    b2Body* body_ = nullptr;
    std::vector<Shape> shapes_;
    // The object's world pose as the body last saw it, and the body's angle then.
    Vec2 syncedPosition_;
    float syncedAngle_ = 0;  // radians
    float bodyAngle_ = 0;    // radians
};

}  // namespace engine
