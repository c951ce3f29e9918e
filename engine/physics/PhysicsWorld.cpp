/*
 * Runs a Box2D simulation in fixed steps and keeps it in line with the scene. TakeSteps turns
 * frame time into a number of steps; each Step carries object and collider changes into the
 * bodies, simulates, writes moved bodies back to their objects and then tells the contact
 * handlers. Contacts are counted per pair of colliders as Box2D reports them, and their starts and
 * ends wait in a queue until that last stage. The b2World is made on first need, so without bodies
 * a step is only counted.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/ConvexHull.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Frame times do not add up to whole steps exactly (144 frames of 1/144 s in
// floats are not quite one second); a step is due this much early.
constexpr double kStepTolerance = 1e-6;
// Box2D works in radians, the scene's rotations in degrees.
constexpr float kDegrees = 180.0f / 3.14159265358979f;

using ColliderPair = std::pair<const Collider*, const Collider*>;

// Orders the pair so that (a, b) and (b, a) find the same entry. std::less is used because a plain
// < on unrelated pointers has no guaranteed order.
ColliderPair PairOf(const Collider* a, const Collider* b) {
    return std::less<const Collider*>()(a, b) ? ColliderPair{a, b} : ColliderPair{b, a};
}

// Direction of the transformed x axis in radians, within -pi..pi; an unturned object mirrored in x
// reads as pi.
float WorldAngle(const Affine& m) { return std::atan2(m.b, m.a); }

// Absorbs the rounding in a matrix worked out afresh each step; an exact comparison could rebuild
// the fixtures of a body that merely moves.
bool Near(const Affine& x, const Affine& y) {
    constexpr float e = 1e-4f;
    return std::abs(x.a - y.a) < e && std::abs(x.b - y.b) < e && std::abs(x.c - y.c) < e &&
           std::abs(x.d - y.d) < e && std::abs(x.tx - y.tx) < e && std::abs(x.ty - y.ty) < e;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Whether Box2D takes the corners as a polygon: three or more, no side
// shorter than it welds together, and some area.
bool UsablePolygon(const std::vector<Vec2>& corners) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
    float twiceArea = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        if ((b - a).Length() < b2_linearSlop) return false;
        // The shoelace sum: a counter-clockwise unit square adds 0 + 1 + 1 + 0 = 2. Clockwise
        // corners would sum below zero and be refused, so callers pass the result of ConvexHull.
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return twiceArea > 2e-5f;
}

}  // namespace

// Box2D calls these inside its step, where nothing may change the bodies:
// the contacts are only counted and queued for after it.
class PhysicsWorld::ContactRelay : public b2ContactListener {
public:
    explicit ContactRelay(PhysicsWorld& physics) : physics_(physics) {}

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        physics_.Touched(ColliderOf(a), ColliderOf(b), a->IsSensor() || b->IsSensor());
    }
    // Box2D also calls this outside a step, when a touching fixture is destroyed or its body
    // disabled; that end waits for the next dispatch.
    void EndContact(b2Contact* contact) override {
        physics_.Parted(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }

private:
    PhysicsWorld& physics_;
};

PhysicsWorld::PhysicsWorld() : relay_(std::make_unique<ContactRelay>(*this)) {}

// Defaulted here because destroying the relay needs ContactRelay to be a complete type.
PhysicsWorld::~PhysicsWorld() = default;

b2World& PhysicsWorld::Simulation() {
    if (!simulation_) {
        simulation_ = std::make_unique<b2World>(ToB2(gravity_));
        // Box2D keeps just the raw pointer, so the relay has to live as long as the simulation
        // uses it.
        simulation_->SetContactListener(relay_.get());
    }
    return *simulation_;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    // Kept even without a simulation, so gravity set early applies once Simulation creates it.
    gravity_ = gravity;
    if (simulation_) simulation_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetFixedStep(float seconds) {
    // Anything else leaves the old step in place; a zero step would turn the fmod in TakeSteps
    // into NaN.
    if (std::isfinite(seconds) && seconds > 0) fixedStep_ = seconds;
}

// Time short of a whole step carries over: with a step of 0.02, a frame of 0.05 gives two steps
// and leaves 0.01. The tolerance can leave the remainder slightly negative, which the next frame
// pays back.
int PhysicsWorld::TakeSteps(float deltaTime) {
    if (std::isfinite(deltaTime) && deltaTime > 0) accumulator_ += deltaTime;
    const double step = fixedStep_;
    int steps = 0;
    while (accumulator_ >= step - kStepTolerance && steps < kMaxStepsPerFrame) {
        accumulator_ -= step;
        ++steps;
    }
    // Whole steps beyond the cap are dropped, not owed: 0.07 left over at a step of 0.02 keeps
    // 0.01. After a long hitch the game slows down instead of running ever more steps to catch up.
    if (accumulator_ >= step) accumulator_ = std::fmod(accumulator_, step);
    return steps;
}

void PhysicsWorld::Step() {
    ++stepCount_;
    if (!simulation_) return;
    for (Rigidbody* body : bodies_) TakeUpChanges(*body);
    simulation_->Step(fixedStep_, kVelocityIterations, kPositionIterations);
    for (Rigidbody* body : bodies_) FollowBody(*body);
    // Comes last so that handlers see objects at their new positions and may create or destroy
    // bodies: Box2D is out of its step and the loops over bodies_ are done.
    DispatchContacts();
}

// Gives the body its pose but no fixtures; TakeUpShapes adds those in the next step. The pose is
// recorded as synced, so that step does not take it for a move by the game.
b2Body* PhysicsWorld::CreateBody(Rigidbody& body) {
    const Affine m = body.Object().WorldMatrix();
    b2BodyDef def;
    def.type = body.type_ == BodyType::Static    ? b2_staticBody
               : body.type_ == BodyType::Kinematic ? b2_kinematicBody
                                                   : b2_dynamicBody;
    def.position = ToB2(m.Translation());
    def.angle = WorldAngle(m);
    def.enabled = body.IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.syncedPosition_ = m.Translation();
    body.syncedAngle_ = def.angle;
    body.bodyAngle_ = def.angle;
    bodies_.push_back(&body);
    return Simulation().CreateBody(&def);
}

void PhysicsWorld::DestroyBody(Rigidbody& body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    // Box2D ends the body's touching contacts inside this call, so Parted may queue exits here.
    if (body.body_ && simulation_) simulation_->DestroyBody(body.body_);
}

void PhysicsWorld::TakeUpChanges(Rigidbody& rb) {
    b2Body& body = *rb.body_;
    const bool live = rb.IsActiveAndEnabled();
    if (body.IsEnabled() != live) body.SetEnabled(live);
    // Moves and collider changes made while the body is off are picked up in the first step after
    // it is on again.
    if (!live) return;

    const Affine m = rb.Object().WorldMatrix();
    const Vec2 position = m.Translation();
    const float angle = WorldAngle(m);
    // Exact comparison works because FollowBody and CreateBody stored values computed the same way
    // from the same matrix; an untouched object compares equal.
    if (position != rb.syncedPosition_ || angle != rb.syncedAngle_) {
        // The game moved the object (or its parent): the body jumps there.
        body.SetTransform(ToB2(position), angle);
        // SetTransform does not wake a body, and a sleeping one would hang where it was put.
        if (rb.type_ != BodyType::Static) body.SetAwake(true);
        rb.syncedPosition_ = position;
        rb.syncedAngle_ = angle;
        rb.bodyAngle_ = angle;
    }
    // The body carries no scale, so the object's scale stays in the shapes: at scale 2, a corner
    // at (1, 0) lands at (2, 0) in body space.
    TakeUpShapes(rb, Affine::TRS(position, angle * kDegrees, {1, 1}).Inverse());
}

void PhysicsWorld::CollectShapes(const GameObject& object, const Affine& worldMatrix, bool isBodyObject) {
    // A child with its own Rigidbody ends the walk, as its colliders belong to that body. The
    // starting object is exempt, since it carries the Rigidbody itself.
    if (!isBodyObject && (!object.ActiveSelf() || object.GetComponent<Rigidbody>())) return;
    for (const auto& component : object.Components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (c && c->Enabled()) found_.emplace_back(c, worldMatrix);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = *object.Child(i);
        CollectShapes(child, worldMatrix * child.LocalMatrix(), false);
    }
}

void PhysicsWorld::TakeUpShapes(Rigidbody& rb, const Affine& bodyFromWorld) {
    // found_ is scratch space shared by all bodies, valid just until the next body is taken up.
    found_.clear();
    const GameObject& object = rb.Object();
    CollectShapes(object, object.WorldMatrix(), true);

    auto& shapes = rb.shapes_;
    // Counts down so that an entry leaving shapes_ does not shift the ones still to be checked.
    for (size_t i = shapes.size(); i-- > 0;) {
        const bool still = std::any_of(found_.begin(), found_.end(),
                                       [&](const auto& f) { return f.first == shapes[i].collider; });
        if (!still) rb.Detach(*shapes[i].collider);
    }
    for (const auto& [collider, worldMatrix] : found_) {
        const Affine toBody = bodyFromWorld * worldMatrix;
        auto it = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.collider == collider; });
        if (it == shapes.end()) {
            if (collider->attachedBody_) collider->attachedBody_->Detach(*collider);  // moved under this body
            shapes.push_back({collider, collider->Version(), toBody, {}});
            collider->attachedBody_ = &rb;
            BuildFixtures(rb, shapes.size() - 1);
        } else if (it->version != collider->Version() || !Near(it->toBody, toBody)) {
            // Reached when the collider's version or its place relative to the body changed;
            // moving both together leaves toBody as it was. The new toBody must be stored first,
            // because BuildFixtures reads it from the shape.
            rb.DestroyFixtures(*it);
            it->version = collider->Version();
            it->toBody = toBody;
            BuildFixtures(rb, static_cast<size_t>(it - shapes.begin()));
        }
    }
}

// Makes the fixtures for one entry of shapes_. An outline too small or flat makes none, but its
// entry stays, so it is tried again once the collider or its placement changes. CreateFixture
// copies the shape it is given, so the local shapes may go out of scope.
void PhysicsWorld::BuildFixtures(Rigidbody& rb, size_t index) {
    Rigidbody::Shape& shape = rb.shapes_[index];
    const Collider& collider = *shape.collider;
    const ColliderShape outline = collider.LocalShape();
    b2FixtureDef def;
    def.density = collider.Material().density;
    def.friction = collider.Material().friction;
    def.restitution = collider.Material().restitution;
    def.isSensor = collider.IsTrigger();
    // Box2D's filter bits are 16 wide: only the low 16 bits of layer and mask count.
    def.filter.categoryBits = static_cast<uint16_t>(collider.LayerBit());
    def.filter.maskBits = static_cast<uint16_t>(collider.CollidesWith());
    def.userData.pointer = reinterpret_cast<uintptr_t>(shape.collider);

    const Affine& m = shape.toBody;
    switch (outline.kind) {
        case ColliderShape::Kind::None: break;
        case ColliderShape::Kind::Polygon: {
            std::vector<Vec2> corners;
            for (const Vec2 p : outline.points) corners.push_back(m.Apply(p));
            corners = ConvexHull(std::move(corners));  // a mirrored object turns the winding round
            if (!UsablePolygon(corners)) break;
            std::vector<b2Vec2> points;
            for (const Vec2 p : corners) points.push_back(ToB2(p));
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
            shape.fixtures.push_back(rb.body_->CreateFixture(&def));
            break;
        }
        case ColliderShape::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = ToB2(m.Apply(outline.center));
            // A circle cannot become an ellipse, so the radius grows by the geometric mean of the
            // scales: scale (4, 1) doubles it. The abs keeps mirrored objects from a negative
            // root.
            circle.m_radius = outline.radius * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
            // Written as a negation so that a NaN radius is refused too.
            if (!(circle.m_radius > b2_linearSlop)) break;
            def.shape = &circle;
            shape.fixtures.push_back(rb.body_->CreateFixture(&def));
            break;
        }
        case ColliderShape::Kind::Chain: {
            // One edge per pair of neighbouring points, so n points make at most n - 1 fixtures
            // and the chain stays open unless the outline repeats its first point.
            for (size_t i = 1; i < outline.points.size(); ++i) {
                const Vec2 a = m.Apply(outline.points[i - 1]);
                const Vec2 b = m.Apply(outline.points[i]);
                if ((b - a).Length() < b2_linearSlop) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(ToB2(a), ToB2(b));
                def.shape = &edge;
                shape.fixtures.push_back(rb.body_->CreateFixture(&def));
            }
            break;
        }
    }
}

void PhysicsWorld::FollowBody(Rigidbody& rb) {
    const b2Body& body = *rb.body_;
    if (rb.type_ == BodyType::Static || !body.IsEnabled() || !body.IsAwake()) return;
    GameObject& object = rb.Object();
    const float angle = body.GetAngle();
    // Turned by the body's change, so a mirrored or turned parent stays as it is.
    if (angle != rb.bodyAngle_) object.SetLocalRotation(object.LocalRotation() + (angle - rb.bodyAngle_) * kDegrees);
    object.SetPosition({body.GetPosition().x, body.GetPosition().y});
    // Kept apart from syncedAngle_ because Box2D's angle counts on past pi while WorldAngle wraps
    // round; the difference of two body angles has no jump.
    rb.bodyAngle_ = angle;
    const Affine m = object.WorldMatrix();
    // Read back from the object rather than copied from the body: rounding on the way through the
    // parent's matrix would otherwise look like a move by the game in TakeUpChanges.
    rb.syncedPosition_ = m.Translation();
    rb.syncedAngle_ = WorldAngle(m);
}

void PhysicsWorld::Touched(Collider* a, Collider* b, bool trigger) {
    const ColliderPair key = PairOf(a, b);
    Touch& touch = touching_[key];
    // Counts touching fixtures: a box sliding onto a second edge of a chain goes from 1 to 2
    // without a new start, and just the drop from 1 to 0 in Parted queues the end.
    if (touch.pieces++ > 0) return;
    touch.trigger = trigger;
    pending_.push_back({true, trigger, a, b});
}

void PhysicsWorld::Parted(Collider* a, Collider* b) {
    const auto it = touching_.find(PairOf(a, b));
    // A missing pair is normal after Forget has erased it.
    if (it == touching_.end() || --it->second.pieces > 0) return;
    // Uses the trigger flag stored at the start, so an exit is of the same kind as its enter even
    // if the collider has changed since.
    pending_.push_back({false, it->second.trigger, a, b});
    touching_.erase(it);
}

void PhysicsWorld::Forget(const Collider& collider) {
    // Contacts begin only inside a step and are told right after it, so what
    // waits now are ends: they go to the side that stays.
    for (ContactEvent& e : pending_) {
        if (e.a == &collider) e.a = nullptr;
        if (e.b == &collider) e.b = nullptr;
    }
    // An end reported after this finds no pair and is dropped, so the collider's fixtures must go
    // before Forget if the other side is to be told.
    for (auto it = touching_.begin(); it != touching_.end();) {
        it = (it->first.first == &collider || it->first.second == &collider) ? touching_.erase(it) : std::next(it);
    }
}

namespace {

void Tell(Collider& self, Collider* other, bool begin, bool trigger) {
    if (begin && !other) return;
    GameObject* objects[2] = {&self.Object(), nullptr};
    // The body's object is added only when it differs from the collider's own, or its handlers
    // would hear the same contact twice.
    if (Rigidbody* body = self.AttachedBody(); body && &body->Object() != objects[0]) objects[1] = &body->Object();
    for (GameObject* object : objects) {
        if (!object) continue;
        for (Component* c : object->GetComponents<Component>()) {
            // ContactHandler is a separate base beside Component, so finding it takes a cast
            // across the object's real type.
            auto* handler = dynamic_cast<ContactHandler*>(c);
            if (!handler || !c->IsActiveAndEnabled()) continue;
            if (trigger) {
                begin ? handler->OnTriggerEnter(self, *other) : handler->OnTriggerExit(self, other);
            } else {
                begin ? handler->OnCollisionEnter(self, *other) : handler->OnCollisionExit(self, other);
            }
        }
    }
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
    // Handlers may start and end contacts of their own (by changing bodies):
    // those wait for the next step.
    dispatching_.clear();
    // Swapping lets handlers add to pending_ without disturbing the loop, and both vectors keep
    // their storage for later steps.
    std::swap(dispatching_, pending_);
    for (const ContactEvent& e : dispatching_) {
        // Each side is told with itself as self; a side cleared by Forget is skipped and reaches
        // the other as nullptr.
        if (e.a) Tell(*e.a, e.b, e.begin, e.trigger);
        if (e.b) Tell(*e.b, e.a, e.begin, e.trigger);
    }
}

}  // namespace engine
