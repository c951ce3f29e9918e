/*
 * Checks which world object hears a press, drag or release, and what the event tells it. Simulated
 * input goes in at screen positions, a Step() delivers it, and PointerLog components write what
 * they receive into a log shared by the scene. The handler is settled when the press begins,
 * looked up from the collider under the pointer through its parents, and keeps the press until
 * release. The collider named in the event is found anew each time. Interface controls come before
 * the world, and a last test drives the same path through the automation harness.
 */
#include "engine/scene/PointerHandler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/Harness.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/CircleCollider.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

// Writes "<its object> down|drag|up <collider's object, or none>" for every call.
class PointerLog : public Behaviour, public PointerHandler {
public:
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}

    void OnPointerDown(const PointerEvent& e) override { Write("down", e); }
    void OnDrag(const PointerEvent& e) override { Write("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Write("up", e); }

    PointerEvent last;

private:
    void Write(const char* what, const PointerEvent& e) {
        // Keeps the whole event, so a test can check positions and deltas that the text leaves
        // out.
        last = e;
        log_.push_back(Object().Name() + " " + what + " " + (e.collider ? e.collider->Object().Name() : "none"));
    }
    std::vector<std::string>& log_;
};

// 100 px a world unit, world (0, 0) at the screen's centre (640, 360).
Vec2 Screen(Vec2 world) { return {640 + world.x * 100, 360 - world.y * 100}; }

// A cat in a game: a backdrop behind everything that takes swipes, a paw that
// takes presses, a claw with no handler of its own on the paw, a spot on the
// body whose handler is the body's, and a bare patch of floor with no handler.
class WorldPointerTest : public SceneFixture {
protected:
    // Where colliders overlap, the higher sorting order takes the pointer: claw 2 over paw 1 over
    // backdrop -1. The backdrop covers x from -6 to 6 and y from -3 to 3, so (0, 3.5) hits
    // nothing.
    WorldPointerTest() {
        backdrop = Make("backdrop", nullptr, {0, 0}, {12, 6}, -1);
        backdropLog = backdrop->AddComponent<PointerLog>(log);
        paw = Make("paw", nullptr, {2, 0}, {1, 1}, 1);
        pawLog = paw->AddComponent<PointerLog>(log);
        // Placed relative to the paw, so its centre is (2, 0.5) in the world. It reaches up to 0.7
        // while the paw ends at 0.5, so (2, 0.6) touches the claw and not the paw.
        Make("claw", paw, {0, 0.5f}, {0.4f, 0.4f}, 2);
        GameObject* body = Make("body", nullptr, {-2, 0}, {2, 2}, 1);
        body->AddComponent<PointerLog>(log);
        Make("spot", body, {0, 0}, {0.4f, 0.4f}, 2);
        // Lies over the lower strip of the backdrop with a higher order, so a press there finds a
        // collider that has no handler instead of reaching the backdrop.
        Make("floor", nullptr, {0, -2.5f}, {12, 1}, 3);
    }

    GameObject* Make(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int order) {
        GameObject* o = world.CreateObject(name, parent);
        o->SetLocalPosition(at);
        o->SetSortingOrder(order);
        o->AddComponent<BoxCollider>(size);
        return o;
    }

    // One frame each: press, moves, release (world units).
    void Swipe(const std::vector<Vec2>& path) {
        input.PointerDown(Screen(path.front()));
        Step();
        // The first point is the press and the last the release, so only the points between are
        // moves. A path of two points has no move frame at all. The path must not be empty.
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            input.PointerMove(Screen(path[i]));
            Step();
        }
        input.PointerUp(Screen(path.back()));
        Step();
    }

    GameObject* Button(Vec2 atWorld) {
        GameObject* o = world.CreateUiObject("okBtn");
        o->Rect()->SetSize({100, 100});
        // Canvas units match the 100 pixels a world unit, but y points up here, so it is not
        // flipped as in Screen().
        o->SetLocalPosition({atWorld.x * 100, atWorld.y * 100});
        o->AddComponent<ui::Image>();
        o->AddComponent<ui::Button>()->AddListener([this] { log.push_back("okBtn click"); });
        return o;
    }

    GameObject* backdrop = nullptr;
    PointerLog* backdropLog = nullptr;
    GameObject* paw = nullptr;
    PointerLog* pawLog = nullptr;
};

TEST_F(WorldPointerTest, PressesGoToTheHandlerOfTheColliderUnderThem) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        std::vector<std::string> log;
    };
    // The long swipe presses at (0, 0), moves over backdrop, paw and claw, and releases at (4, 0).
    // That makes three drags and one up, all heard by the backdrop, though the collider named
    // changes on the way.
    const std::vector<Case> cases = {
        {"a tap on the paw", {{2, 0}, {2, 0}}, {"paw down paw", "paw up paw"}},
        {"a claw without a handler: its paw's", {{2, 0.6f}, {2, 0.6f}}, {"paw down claw", "paw up claw"}},
        {"a spot: the body's handler", {{-2, 0}, {-2, 0}}, {"body down spot", "body up spot"}},
        {"the paw keeps a press dragged off it",
         {{2, 0}, {3, 0}, {5, 0}},
         {"paw down paw", "paw drag backdrop", "paw up backdrop"}},
        {"a swipe over the backdrop names what it crosses",
         {{0, 0}, {1, 0}, {2, 0}, {2, 0.6f}, {4, 0}},
         {"backdrop down backdrop", "backdrop drag backdrop", "backdrop drag paw", "backdrop drag claw",
          "backdrop up backdrop"}},
        {"a held pointer that does not move is no drag", {{2, 0}, {2, 0}, {2, 0}, {2, 0}}, {"paw down paw", "paw up paw"}},
        {"a press on a collider without a handler is nobody's, wherever it goes", {{0, -2.5f}, {2, 0}, {2, 0}}, {}},
        {"a press on nothing", {{0, 3.5f}, {2, 0}, {2, 0}}, {}},
    };
    for (const Case& c : cases) {
        // The cases share the scene and the log. Every swipe ends with a release, so no press is
        // left over for the next case.
        log.clear();
        Swipe(c.path);
        EXPECT_EQ(log, c.log) << c.name;
    }
}

TEST_F(WorldPointerTest, EventsCarryWhereThePressIsAndHowFarItMoved) {
    input.PointerDown(Screen({2, 0}));
    Step();
    EXPECT_TRUE(VecNear(pawLog->last.world, {2, 0}));
    EXPECT_TRUE(VecNear(pawLog->last.screen, {840, 360}));
    input.PointerMove(Screen({2.5f, 0.25f}));
    Step();
    EXPECT_TRUE(VecNear(pawLog->last.delta, {0.5f, 0.25f}));
    input.PointerMove(Screen({3, 0}));
    Step();
    // Measured from the previous event, (2.5, 0.25) to (3, 0). Counted from the press it would be
    // (1, 0), which is what pressWorld allows a handler to work out.
    EXPECT_TRUE(VecNear(pawLog->last.delta, {0.5f, -0.25f}));
    EXPECT_TRUE(VecNear(pawLog->last.pressWorld, {2, 0}));
    input.PointerUp(Screen({3, 0}));
    Step();
    EXPECT_TRUE(VecNear(pawLog->last.world, {3, 0}));

    // Down and up in one frame, as a quick touch can be.
    log.clear();
    TapScreen(Screen({2, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"paw down paw", "paw up paw"}));
}

TEST_F(WorldPointerTest, InterfaceControlsKeepThePointer) {
    Button({2, 0});
    // Pressed on the button and released at (0, 0), where the backdrop would hear it if the button
    // did not hold the pointer.
    Swipe({{2, 0}, {0, 0}, {0, 0}});
    EXPECT_TRUE(log.empty()) << "a drag off the button clicks nothing and reaches no world handler";
    log.clear();
    Swipe({{2, 0}, {2, 0}});
    EXPECT_EQ(log, (std::vector<std::string>{"okBtn click"}));

    log.clear();
    world.Canvas().HitTester().SetEnabled(false);  // the interface ignores the pointer
    Swipe({{2, 0}, {2, 0}});
    EXPECT_EQ(log, (std::vector<std::string>{"paw down paw", "paw up paw"}));

    log.clear();
    world.Canvas().HitTester().SetEnabled(true);
    GameObject* picture = world.CreateUiObject("picture");  // an image, not a control, over the claw
    picture->Rect()->SetSize({100, 100});
    // Canvas (200, 60) is world (2, 0.6). The button is still there, but its top edge is at 0.5,
    // so this tap meets only the picture and the claw beneath it.
    picture->SetLocalPosition({200, 60});
    picture->AddComponent<ui::Image>();
    Swipe({{2, 0.6f}, {2, 0.6f}});
    EXPECT_EQ(log, (std::vector<std::string>{"paw down claw", "paw up claw"})) << "as a world tap passes pictures";
}

TEST_F(WorldPointerTest, DisabledOrInactiveHandlersAreSkipped) {
    pawLog->SetEnabled(false);
    Swipe({{2, 0}, {2, 0}});
    EXPECT_TRUE(log.empty()) << "the paw has no live handler, and the backdrop is not its parent";

    pawLog->SetEnabled(true);
    input.PointerDown(Screen({2, 0}));
    Step();
    // The rest of the press is dropped and not handed on: (3, 0) lies on the backdrop, which still
    // logs nothing.
    paw->SetActive(false);  // gone in the middle of the press
    input.PointerMove(Screen({3, 0}));
    Step();
    input.PointerUp(Screen({3, 0}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"paw down paw"}));
}

TEST_F(WorldPointerTest, ABodyMovedByTheSimulationIsPressedWhereItIs) {
    // Without gravity the velocity alone moves the paw: one second at -1 takes it from (2, 0) to
    // (2, -1). A press there reaches it only if the collider has followed the body.
    world.Physics().SetGravity({});
    auto* body = paw->AddComponent<Rigidbody>();
    body->SetVelocity({0, -1});
    StepSeconds(1);
    Swipe({{2, -1}, {2, -1}});
    EXPECT_EQ(log, (std::vector<std::string>{"paw down paw", "paw up paw"}));
}

// The automation's tap, tapworld and drag are presses like any other.
TEST(WorldPointerAutomationTest, TapTapWorldAndDragReachTheWorld) {
    // Declared before the harness so that it is destroyed after it, as the loggers in the scene
    // hold a reference to it.
    std::vector<std::string> log;
    Harness harness;
    harness.AddScene("Game", [&](SceneLoad& load) {
        World& world = load.GetWorld();
        GameObject* backdrop = world.CreateObject("backdrop");
        backdrop->SetSortingOrder(-1);
        backdrop->AddComponent<BoxCollider>(Vec2{12, 6});
        backdrop->AddComponent<PointerLog>(log);
        GameObject* claw = world.CreateObject("claw");
        claw->SetPosition({1, 1});
        // Has no order of its own set, and the default already lies above the backdrop's -1.
        claw->AddComponent<CircleCollider>(0.3f);
        claw->AddComponent<PointerLog>(log);
    });
    harness.Load("Game");
    harness.Tap("claw");
    harness.TapWorld({-3, 0});
    // The moves fall at x = 0, 1 and 2. The claw at (1, 1) is named by the second but does not
    // take over, as the press began on the backdrop.
    harness.Do().Drag({-1, 1}, {2, 1}, 0.05);  // three moves, the second over the claw
    EXPECT_EQ(log, (std::vector<std::string>{"claw down claw", "claw up claw", "backdrop down backdrop",
                                             "backdrop up backdrop", "backdrop down backdrop",
                                             "backdrop drag backdrop", "backdrop drag claw", "backdrop drag backdrop",
                                             "backdrop up backdrop"}));
}

}  // namespace
}  // namespace engine::test
