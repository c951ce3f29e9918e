/*
 * Checks that physics advances in fixed steps of a sixtieth of a second whatever the frame length,
 * and how forces, gravity, parenting, scale, layers and removal act on bodies. SimulateTwoSeconds
 * builds a world of its own on each call, so runs at different frame rates share nothing and their
 * final poses can be compared. The other tests use the fixture's world: they make objects with
 * Body, add colliders, step, and then read positions back from the objects. Changes made between
 * steps are checked after further stepping, except where an effect is meant to be immediate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/CircleCollider.h"
#include "engine/scene/EdgeCollider.h"
#include "engine/scene/PolygonCollider.h"
#include "engine/support/SceneFixture.h"

namespace engine::test {
namespace {

// Pushes its body to the right with a steady force, as a game should: in FixedUpdate.
class SteadyPush : public Behaviour {
protected:
    // A force lasts for one step, so it has to be applied again for the next. Applied once a frame
    // instead, it would push 60 times in two seconds at 30 fps but 288 times at 144 fps.
    void FixedUpdate() override { Object().GetComponent<Rigidbody>()->ApplyForce({3, 0}); }
};

// The rotation is the local one; the compared objects have no parent, so it is their world
// rotation too.
struct Pose {
    Vec2 position;
    float rotation;
};

// A floor, a crate dropped onto it at a tilt, a ball thrown with a spin, a
// wedge pushed along the floor: everything that depends on the step length.
std::vector<Pose> SimulateTwoSeconds(int framesPerSecond) {
    SpriteLibrary sprites;
    World world(sprites);
    Input input;
    GameObject* floor = world.CreateObject("floor");
    floor->SetPosition({0, -3});
    floor->AddComponent<Rigidbody>(BodyType::Static);
    floor->AddComponent<EdgeCollider>(std::vector<Vec2>{{-10, 0}, {10, 0}});

    // The order of insertion is the index the test uses: 0 crate, 1 ball, 2 wedge.
    std::vector<GameObject*> movers;
    GameObject* crate = world.CreateObject("crate");
    crate->SetPosition({-2, 1});
    // Tilted by 30 degrees, the crate lands on a corner and has to tip over to lie flat, so its
    // final pose depends on the whole run of contacts.
    crate->SetLocalRotation(30);
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<BoxCollider>(Vec2{1, 0.5f});
    movers.push_back(crate);

    GameObject* ball = world.CreateObject("ball");
    ball->SetPosition({0, 0});
    auto* ballBody = ball->AddComponent<Rigidbody>();
    ball->AddComponent<CircleCollider>(0.3f)->SetMaterial({1, 0.4f, 0.5f});
    ballBody->ApplyImpulse({0.5f, 1});
    ballBody->ApplyAngularImpulse(0.05f);
    movers.push_back(ball);

    GameObject* wedge = world.CreateObject("wedge");
    // The wedge's base is 0.4 below its centre, at -2.9, so it starts just 0.1 above the floor.
    wedge->SetPosition({2, -2.5f});
    wedge->AddComponent<Rigidbody>();
    wedge->AddComponent<PolygonCollider>(std::vector<Vec2>{{-0.5f, -0.4f}, {0.5f, -0.4f}, {0, 0.4f}});
    wedge->AddComponent<SteadyPush>();
    movers.push_back(wedge);

    // At 30 fps this is 60 frames of two steps each; at 144 fps it is 288 frames, each shorter
    // than a step, so leftover time has to be carried from frame to frame.
    const int frames = 2 * framesPerSecond;
    for (int i = 0; i < frames; ++i) {
        world.Step(1.0f / static_cast<float>(framesPerSecond), input);
        input.BeginFrame();
    }
    // Checked first because a step lost to rounding in the summed frame times would make the poses
    // differ for a reason that is hard to see from them.
    EXPECT_EQ(world.Physics().StepCount(), 120) << framesPerSecond << " fps";
    std::vector<Pose> out;
    for (const GameObject* o : movers) out.push_back({o->Position(), o->LocalRotation()});
    return out;
}

TEST(PhysicsStepTest, SameSimulatedTimeGivesTheSamePosesAtAnyFrameRate) {
    // At 60 fps a frame is as long as a step. The crate should end at -2.75: the floor at -3 plus
    // half its height of 0.5.
    const std::vector<Pose> reference = SimulateTwoSeconds(60);
    // Not trivially equal: everything moved, and the crate came to rest on the floor.
    EXPECT_NEAR(reference[0].position.y, -2.75f, 0.05f) << "the crate lies flat on the floor";
    EXPECT_GT(reference[1].position.x, 0.3f) << "the ball was thrown right";
    EXPECT_GT(reference[2].position.x, 2.5f) << "the wedge was pushed right";
    for (int fps : {30, 144}) {
        const std::vector<Pose> got = SimulateTwoSeconds(fps);
        for (size_t i = 0; i < got.size(); ++i) {
            // Compared with EXPECT_EQ and not with a tolerance: the same 120 steps of the same
            // length must give the same numbers, and a small difference would mean that the frame
            // length leaks in.
            EXPECT_EQ(got[i].position, reference[i].position) << fps << " fps, body " << i;
            EXPECT_EQ(got[i].rotation, reference[i].rotation) << fps << " fps, body " << i;
        }
    }
}

class PhysicsTest : public SceneFixture {
protected:
    // Adds no collider; a test that needs a shape adds it to the returned object, and some bodies
    // here go without one.
    GameObject* Body(const std::string& name, Vec2 at, BodyType type = BodyType::Dynamic) {
        GameObject* o = world.CreateObject(name);
        o->SetPosition(at);
        o->AddComponent<Rigidbody>(type);
        return o;
    }
    PhysicsWorld& physics() { return world.Physics(); }
};

TEST_F(PhysicsTest, FixedStepsFollowScaledTimeAndASlowFrameDropsTheRest) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        float timeScale;
        int steps;
    };
    // The steps are scaled time times 60: 144 frames of 1/144 make one second and 60 steps, and at
    // half speed one second gives 30. A third of a second would need 20 steps but is held to the
    // maximum for a frame.
    const std::vector<Case> cases = {
        {"144 fps for a second", std::vector<float>(144, 1.0f / 144), 1, 60},
        {"half speed", std::vector<float>(60, 1.0f / 60), 0.5f, 30},
        {"time stands (a help window is open)", std::vector<float>(60, 1.0f / 60), 0, 0},
        {"one frame of a third of a second", {1.0f / 3}, 1, PhysicsWorld::kMaxStepsPerFrame},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that StepCount starts from zero.
        SpriteLibrary lib;
        World w(lib);
        w.Time().SetTimeScale(c.timeScale);
        for (float dt : c.frames) w.Step(dt, input);
        EXPECT_EQ(w.Physics().StepCount(), c.steps) << c.name;
    }
}

TEST_F(PhysicsTest, GravityPullsDynamicBodiesOnlyAndCanBeChanged) {
    GameObject* falling = Body("falling", {0, 0});
    falling->AddComponent<CircleCollider>(0.2f);
    GameObject* floating = Body("floating", {2, 0}, BodyType::Kinematic);
    GameObject* wall = Body("wall", {-2, 0}, BodyType::Static);
    StepSeconds(1);
    // Semi-implicit Euler: y = -g h^2 n(n+1)/2 after n steps of h.
    EXPECT_NEAR(falling->Position().y, -9.81f * (60 * 61 / 2) / 3600.0f, 1e-3f);
    EXPECT_EQ(floating->Position(), Vec2(2, 0));
    EXPECT_EQ(wall->Position(), Vec2(-2, 0));

    physics().SetGravity({0, 0});
    // Removing gravity does not stop a body that is already falling, so its speed has to be
    // cleared as well.
    falling->GetComponent<Rigidbody>()->SetVelocity({0, 0});
    const Vec2 at = falling->Position();
    StepSeconds(1);
    EXPECT_TRUE(VecNear(falling->Position(), at));
}

TEST_F(PhysicsTest, ForcesActOneStepImpulsesAtOnceTorquesSpin) {
    physics().SetGravity({0, 0});
    GameObject* claw = Body("claw", {0, 0});
    claw->AddComponent<BoxCollider>(Vec2{0.5f, 0.5f});  // density 1: mass 0.25
    auto* body = claw->GetComponent<Rigidbody>();
    // The velocities below are worked out from this mass, for example an impulse of 1 over 0.25
    // gives 4, so the test stops here if it is wrong.
    ASSERT_FLOAT_EQ(body->Mass(), 0.25f);

    body->ApplyImpulse({1, 0});
    EXPECT_TRUE(VecNear(body->Velocity(), {4, 0})) << "an impulse changes the velocity at once";
    body->SetVelocity({});
    body->ApplyForce({0, 15});
    Step();
    EXPECT_TRUE(VecNear(body->Velocity(), {0, 15 / 0.25f / 60})) << "force times one step, over the mass";
    Step();
    // 15 / 0.25 / 60 is 1, the speed after the first step. A force that stayed on would have made
    // it 2 by now.
    EXPECT_TRUE(VecNear(body->Velocity(), {0, 1})) << "and no more after that step";

    body->ApplyTorque(1);
    Step();
    EXPECT_GT(body->AngularVelocity(), 0) << "counter-clockwise";
    // The torque acted for one step; the spin it left keeps turning the object through the next
    // half second.
    StepSeconds(0.5f);
    EXPECT_GT(claw->LocalRotation(), 1) << "the object turns with its body";

    GameObject* paw = Body("paw", {3, 0}, BodyType::Kinematic);
    auto* pawBody = paw->GetComponent<Rigidbody>();
    pawBody->ApplyImpulse({5, 5});
    pawBody->ApplyForce({5, 5});
    pawBody->SetVelocity({0, -1});
    StepSeconds(1);
    EXPECT_TRUE(VecNear(paw->Position(), {3, -1})) << "kinematic: moved by its velocity, not pushed";
}

TEST_F(PhysicsTest, MovingTheObjectMovesTheBodyAndChildrenFollowTheirParent) {
    physics().SetGravity({0, 0});
    GameObject* paw = world.CreateObject("paw");
    paw->SetPosition({1, 1});
    GameObject* claw = world.CreateObject("claw", paw);
    claw->SetLocalPosition({0.5f, 0});
    auto* body = claw->AddComponent<Rigidbody>(BodyType::Kinematic);
    claw->AddComponent<BoxCollider>(Vec2{0.2f, 0.2f});
    Step();

    // Fling it: off the paw, dynamic, pushed and spun.
    claw->SetParent(nullptr, true);
    // The body must be dynamic before it is pushed, since impulses do not move a kinematic one.
    body->SetType(BodyType::Dynamic);
    // At density 1 the claw's mass is 0.04, so it leaves at speed 5 and covers about 2.5 in half a
    // second, starting from x 1.5.
    body->ApplyImpulse({0.2f, 0});
    body->ApplyAngularImpulse(0.01f);
    StepSeconds(0.5f);
    EXPECT_GT(claw->Position().x, 2) << "flown off to the right";
    EXPECT_NE(claw->LocalRotation(), 0);

    // Put back: kinematic, still, on the paw where it was. The paw then moves with the claw on it.
    body->SetType(BodyType::Kinematic);
    // A kinematic body still moves by its velocity, so without clearing both speeds the claw would
    // drift and turn away from the paw.
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    claw->SetParent(paw);
    claw->SetLocalPosition({0.5f, 0});
    claw->SetLocalRotation(0);
    paw->SetPosition({-1, 0});
    // A quarter turn counter-clockwise takes the claw's local (0.5, 0) to (0, 0.5), which puts it
    // at (-1, 0.5) in the world.
    paw->SetLocalRotation(90);
    Step();
    EXPECT_TRUE(VecNear(claw->Position(), {-1, 0.5f}));
    // The point is 0.05 above the claw's centre and its box reaches 0.1, so a hit shows that the
    // collider has moved along with the object.
    const auto hits = world.QueryPoint({-1, 0.55f});
    ASSERT_EQ(hits.size(), 1u) << "the tap sees the claw where the body is";
    EXPECT_EQ(&hits[0]->Object(), claw);
}

TEST_F(PhysicsTest, MirroredAndScaledShapesStillCollide) {
    GameObject* floor = Body("floor", {0, -1}, BodyType::Static);
    floor->AddComponent<BoxCollider>(Vec2{10, 1});
    GameObject* facingLeft = Body("facingLeft", {-2, 0});
    // Mirroring x turns the counter-clockwise corners below into clockwise ones, so the shape has
    // to be put in order before it can collide.
    facingLeft->SetLocalScale(Vec2{-1, 1});
    facingLeft->AddComponent<PolygonCollider>(std::vector<Vec2>{{0, -0.25f}, {0.5f, -0.25f}, {0.5f, 0.25f}});
    GameObject* big = Body("big", {2, 0});
    big->SetLocalScale(2);
    big->AddComponent<CircleCollider>(0.25f);
    StepSeconds(2);
    // The floor's top is at -0.5 and the polygon reaches 0.25 below its object.
    EXPECT_NEAR(facingLeft->Position().y, -0.25f, 0.02f) << "rests on the floor, mirrored winding and all";
    // Writing the body's pose back to the object must not lose the mirroring.
    EXPECT_EQ(facingLeft->LocalScale(), Vec2(-1, 1));
    EXPECT_NEAR(big->Position().y, 0.0f, 0.02f) << "radius 0.25 at scale 2 rests 0.5 above the floor's top";
}

TEST_F(PhysicsTest, LayersDecideWhatCollides) {
    struct Case {
        const char* name;
        int ballLayer;
        uint32_t floorCollidesWith;
        bool landed;
    };
    // The floor's mask alone decides here, as the ball keeps its default one. The mask 1u << 3 has
    // just bit 3 set, and ~ turns that into all layers but 3.
    const std::vector<Case> cases = {
        {"same layer", 0, Collider::kAllLayers, true},
        {"the floor ignores layer 3", 3, Collider::kAllLayers & ~(1u << 3), false},
        {"the floor takes layer 3 only", 3, 1u << 3, true},
    };
    for (const Case& c : cases) {
        SpriteLibrary lib;
        World w(lib);
        GameObject* floor = w.CreateObject("floor");
        floor->AddComponent<Rigidbody>(BodyType::Static);
        floor->AddComponent<BoxCollider>(Vec2{10, 1})->SetCollidesWith(c.floorCollidesWith);
        GameObject* ball = w.CreateObject("ball");
        ball->SetPosition({0, 2});
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<CircleCollider>(0.5f)->SetLayer(c.ballLayer);
        for (int i = 0; i < 120; ++i) w.Step(kFrame, input);
        // The floor's top is at 0.5 and the ball's radius is 0.5, so a landed ball rests near y 1;
        // one that passed through is far below 0.9 by now.
        EXPECT_EQ(ball->Position().y > 0.9f, c.landed) << c.name << ": y " << ball->Position().y;
    }
}

TEST_F(PhysicsTest, DisabledOrInactiveCollidersAndBodiesLeaveTheSimulation) {
    GameObject* floor = Body("floor", {0, -1}, BodyType::Static);
    auto* floorBox = floor->AddComponent<BoxCollider>(Vec2{10, 1});
    GameObject* ball = Body("ball", {0, 0});
    ball->AddComponent<CircleCollider>(0.5f);
    StepSeconds(1);
    // The ball starts exactly touching: the floor's top is at -0.5 and its radius is 0.5.
    EXPECT_NEAR(ball->Position().y, 0, 0.02f);

    floorBox->SetEnabled(false);
    StepSeconds(0.5f);
    EXPECT_LT(ball->Position().y, -0.5f) << "falls through a disabled floor";

    // The ball is in mid-fall at this moment, so it would move on visibly if its body were still
    // simulated.
    ball->SetActive(false);
    const Vec2 at = ball->Position();
    StepSeconds(0.5f);
    EXPECT_EQ(ball->Position(), at) << "an inactive body stands still";
    // By now the ball has dropped to about -1.27, inside the area of the disabled floor, so the
    // empty result covers that collider too.
    EXPECT_TRUE(world.QueryPoint(at).empty()) << "and is not hit";
}

TEST_F(PhysicsTest, BodiesAndCollidersGoWithTheirObjects) {
    GameObject* a = Body("a", {0, 0});
    a->AddComponent<BoxCollider>();
    GameObject* b = Body("b", {3, 0});
    b->AddComponent<BoxCollider>();
    StepSeconds(0.1f);
    EXPECT_EQ(physics().BodyCount(), 2u);
    // The count is read after some more steps; the test does not ask for the body to be gone as
    // soon as Destroy returns.
    a->Destroy();
    StepSeconds(0.1f);
    EXPECT_EQ(physics().BodyCount(), 1u);
    EXPECT_LT(b->Position().y, 0) << "the other body goes on";
}

}  // namespace
}  // namespace engine::test
