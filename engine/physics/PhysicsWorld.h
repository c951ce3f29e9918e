#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Vec2.h"

class b2Body;
class b2World;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The 2-D simulation of one World (World::Physics()), over Box2D. Bodies are
// Rigidbody components; their shapes are the Collider components on and
// below them. Scenes without bodies pay nothing.
//
// It runs in fixed steps of FixedStep() seconds of the world's scaled time:
// each frame's time goes into an accumulator and as many whole steps run as
// it holds (none at 144 frames a second in most frames, two at 30), so a game
// plays the same at any frame rate and under the harness's `advance`. In the
// frame (see World::Step) the steps come after Update; each step is
//   1. FixedUpdate of every behaviour
//   2. bodies take up what the game changed: objects moved or turned, bodies
//      or colliders enabled, disabled, added or reshaped
//   3. the simulation step
//   4. every moving body's object takes the body's position and turn
//   5. contact calls (ContactHandler) for what started and ended
// A frame runs at most kMaxStepsPerFrame steps; a slower frame drops the rest
// (the game slows down rather than falling further behind).
//
// Point queries are the world's: World::QueryPoint sees every collider,
// simulated or not, where its object stands.
class PhysicsWorld {
public:
    static constexpr float kDefaultFixedStep = 1.0f / 60.0f;
    static constexpr int kMaxStepsPerFrame = 8;
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 Gravity() const { return gravity_; }
    void SetGravity(Vec2 gravity);
    float FixedStep() const { return fixedStep_; }
    // Ignored unless positive and finite.
    void SetFixedStep(float seconds);
    // Fixed steps run so far.
    int64_t StepCount() const { return stepCount_; }
    size_t BodyCount() const { return bodies_.size(); }

    // --- for World::Step
    // Adds a frame's scaled time and returns how many fixed steps are due.
    int TakeSteps(float deltaTime);
    // One fixed step, items 2 to 5 above.
    void Step();

    // --- for Rigidbody and Collider
    b2Body* CreateBody(Rigidbody& body);
    void DestroyBody(Rigidbody& body);
    // Item 2 above for one body, at once: before a push, so it acts on the
    // body's shapes and pose as they are now.
    void TakeUpChanges(Rigidbody& body);
    // A collider is going away: contact calls still queued name it no more.
    void Forget(const Collider& collider);

private:
    class ContactRelay;
    struct ContactEvent {
        bool begin = true;
        bool trigger = false;
        Collider* a = nullptr;
        Collider* b = nullptr;
    };
    struct Touch {
        int pieces = 0;  // fixture contacts between the two colliders
        bool trigger = false;
    };
    using ColliderPair = std::pair<const Collider*, const Collider*>;

    b2World& Simulation();
    void TakeUpShapes(Rigidbody& body, const Affine& bodyFromWorld);
    void CollectShapes(const GameObject& object, const Affine& worldMatrix, bool isBodyObject);
    void BuildFixtures(Rigidbody& body, size_t shape);
    void FollowBody(Rigidbody& body);
    void Touched(Collider* a, Collider* b, bool trigger);
    void Parted(Collider* a, Collider* b);
    void DispatchContacts();

    Vec2 gravity_ = kDefaultGravity;
    float fixedStep_ = kDefaultFixedStep;
    double accumulator_ = 0;
    int64_t stepCount_ = 0;
    std::unique_ptr<ContactRelay> relay_;
    std::unique_ptr<b2World> simulation_;  // made with the first body
    std::vector<Rigidbody*> bodies_;        // in creation order, which the solver follows
    std::map<ColliderPair, Touch> touching_;
    std::vector<ContactEvent> pending_;
    // Kept between steps so that a settled scene allocates nothing.
    std::vector<std::pair<Collider*, Affine>> found_;
    std::vector<ContactEvent> dispatching_;
};

}  // namespace engine
