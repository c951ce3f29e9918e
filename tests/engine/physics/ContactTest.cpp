/*
 * Checks which contact calls a body's handlers get, by having them write short lines into a log
 * and comparing the whole log. ZoneScene sets up a static trigger zone with a ball above it, and
 * the loggers on both write to the same vector, so the order between the two sides shows as well.
 * A test steps the world, changes one thing, steps again and then reads the log. Tests that need
 * another floor destroy the zone before the first step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/ContactHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/CircleCollider.h"
#include "engine/scene/EdgeCollider.h"
#include "engine/support/SceneFixture.h"

namespace engine::test {
namespace {

// Writes "<self object> enter|exit|hit|part <other object, or gone>" for every call it gets.
class ContactLog : public Behaviour, public ContactHandler {
public:
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}

    void OnTriggerEnter(Collider& self, Collider& other) override { Write(self, "enter", &other); }
    void OnTriggerExit(Collider& self, Collider* other) override { Write(self, "exit", other); }
    void OnCollisionEnter(Collider& self, Collider& other) override { Write(self, "hit", &other); }
    void OnCollisionExit(Collider& self, Collider* other) override { Write(self, "part", other); }

private:
    // The line starts with the object of the collider that was touched, which may be a child of
    // the object this logger sits on. A null other is written as "gone".
    void Write(Collider& self, const char* what, Collider* other) {
        log_.push_back(self.Object().Name() + " " + what + " " + (other ? other->Object().Name() : "gone"));
    }
    std::vector<std::string>& log_;
};

// A trigger zone across the middle, and a ball above it that falls through.
struct ZoneScene {
    // The zone reaches from y -0.5 to 0.5 and the ball's lowest point starts at 1.25, so the two
    // do not touch until the ball has fallen for a while.
    ZoneScene() {
        zone = world.CreateObject("zone");
        zone->AddComponent<Rigidbody>(BodyType::Static);
        zoneBox = zone->AddComponent<BoxCollider>(Vec2{4, 1});
        zoneBox->SetTrigger(true);
        zone->AddComponent<ContactLog>(log);
        ball = world.CreateObject("ball");
        ball->SetPosition({0, 1.5f});
        ballBody = ball->AddComponent<Rigidbody>();
        ballCollider = ball->AddComponent<CircleCollider>(0.25f);
        ball->AddComponent<ContactLog>(log);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60, input);
    }
    // Steps until the ball is inside the zone, then holds it there.
    bool FallIntoZone() {
        // The limit of 120 frames ends the loop even if the ball never comes down; the return
        // value then tells the caller.
        for (int i = 0; i < 120 && ball->Position().y > 0; ++i) Steps(1);
        // With speed and gravity both gone the ball stays where it is. Otherwise it would fall out
        // of the zone by itself, and an exit would prove nothing about the change under test.
        ballBody->SetVelocity({});
        world.Physics().SetGravity({});
        return ball->Position().y <= 0;
    }

    // Members are destroyed in reverse order, so log has to stay declared before world: the
    // loggers hold a reference to it.
    std::vector<std::string> log;  // outlives the world's teardown calls
    SpriteLibrary sprites;
    World world{sprites};
    Input input;
    GameObject* zone = nullptr;
    BoxCollider* zoneBox = nullptr;
    GameObject* ball = nullptr;
    Rigidbody* ballBody = nullptr;
    CircleCollider* ballCollider = nullptr;
};

TEST(ContactTest, TriggerTellsBothSidesOnceOnEnterAndOnExit) {
    ZoneScene s;
    s.Steps(120);
    EXPECT_EQ(s.log, (std::vector<std::string>{"zone enter ball", "ball enter zone", "zone exit ball", "ball exit zone"}));
    EXPECT_LT(s.ball->Position().y, -1) << "a trigger does not hold anything up";
}

TEST(ContactTest, ContactEndsWhenOneSideLeavesTheSimulation) {
    struct Case {
        const char* name;
        std::function<void(ZoneScene&)> leave;
        std::vector<std::string> after;
    };
    // The expected lines depend on who is left to listen. Disabling a component leaves the ball's
    // logger active, so both sides are told; deactivating the object silences it; destroying the
    // object also leaves the zone without a collider to name.
    const std::vector<Case> cases = {
        {"collider disabled", [](ZoneScene& s) { s.ballCollider->SetEnabled(false); },
         {"zone exit ball", "ball exit zone"}},
        {"body disabled", [](ZoneScene& s) { s.ballBody->SetEnabled(false); }, {"zone exit ball", "ball exit zone"}},
        {"object deactivated: only the zone still listens", [](ZoneScene& s) { s.ball->SetActive(false); },
         {"zone exit ball"}},
        {"object destroyed", [](ZoneScene& s) { s.ball->Destroy(); }, {"zone exit gone"}},
        {"moved to a layer the zone ignores",
         [](ZoneScene& s) {
             // The mask keeps all layers but 5, so the contact ends although both colliders stay
             // enabled.
             s.zoneBox->SetCollidesWith(Collider::kAllLayers & ~(1u << 5));
             s.ballCollider->SetLayer(5);
         },
         {"zone exit ball", "ball exit zone"}},
    };
    for (const Case& c : cases) {
        ZoneScene s;
        ASSERT_TRUE(s.FallIntoZone()) << c.name;
        // Two lines are the enter calls of both sides; they are cleared so that the log then holds
        // just what the change caused.
        ASSERT_EQ(s.log.size(), 2u) << c.name;
        s.log.clear();
        c.leave(s);
        s.Steps(12);
        EXPECT_EQ(s.log, c.after) << c.name;
    }
}

TEST(ContactTest, ACollisionIsToldOncePerPairOfColliders) {
    ZoneScene s;
    s.zone->Destroy();
    GameObject* floor = s.world.CreateObject("floor");
    floor->SetPosition({0, -1});
    floor->AddComponent<Rigidbody>(BodyType::Static);
    floor->AddComponent<ContactLog>(s.log);
    // The ball lands on the joint of two segments: two pieces of one collider touch it.
    floor->AddComponent<EdgeCollider>(std::vector<Vec2>{{-2, 0}, {0, 0}, {2, 0}});
    s.Steps(120);
    EXPECT_EQ(s.log, (std::vector<std::string>{"floor hit ball", "ball hit floor"}));
    // The floor line is at -1 and the ball's radius is 0.25.
    EXPECT_NEAR(s.ball->Position().y, -0.75f, 0.02f) << "resting on the floor";
}

TEST(ContactTest, ABodyHearsOfItsChildCollidersContacts) {
    ZoneScene s;
    s.zone->Destroy();
    GameObject* cat = s.world.CreateObject("cat");
    cat->SetPosition({0, -1});
    cat->AddComponent<Rigidbody>(BodyType::Static);
    cat->AddComponent<ContactLog>(s.log);
    // The paw has no Rigidbody of its own, so its collider belongs to the cat's body, and the
    // logger on the cat gets the calls.
    GameObject* paw = s.world.CreateObject("paw", cat);
    paw->AddComponent<BoxCollider>(Vec2{1, 0.5f});
    s.Steps(120);
    // Sorted because this test does not care which side is told first.
    std::sort(s.log.begin(), s.log.end());
    EXPECT_EQ(s.log, (std::vector<std::string>{"ball hit paw", "paw hit ball"}));
}

TEST(ContactTest, KinematicAndStaticBodiesDoNotTouchEachOther) {
    ZoneScene s;
    // A kinematic body goes by its velocity alone: two seconds at -2 take it from 1.5 to -2.5,
    // right through the zone.
    s.ballBody->SetType(BodyType::Kinematic);
    s.ballBody->SetVelocity({0, -2});
    s.Steps(120);
    EXPECT_LT(s.ball->Position().y, -1);
    EXPECT_TRUE(s.log.empty());
}

}  // namespace
}  // namespace engine::test
