/*
 * Drives a small scene through the automation layer the way a script or a test would, and checks
 * what the scene noticed. Each test loads the same room, whose buttons and tap recorder append to
 * one shared log, so the log's order shows which object a tap really reached. Failures are
 * expected as AutomationError with a message that names the missing thing, or as ScriptError with
 * a line number. Later tests cover waiting, game time, tilt, dumps and pictures; all but the last
 * use a harness that draws no pixels.
 */
#include "engine/automation/Automation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/automation/Harness.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/scene/BoxCollider.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Released taps that no control took, given to the world's colliders, as a game's tap handler does.
class TapRecorder : public Behaviour {
public:
    // The log belongs to the fixture and is held by reference, so it has to outlive this
    // component.
    explicit TapRecorder(std::vector<std::string>& log) : log_(log) {}

protected:
    void Update() override {
        World& world = Object().GetWorld();
        const PointerState& pointer = input_->Pointer();
        // A selected object means a control took the tap; without this check a button press would
        // also be logged as a hit in the world.
        if (!pointer.released || world.Canvas().SelectedObject()) return;
        const auto hits = world.QueryPoint(world.Camera().ScreenToWorld(pointer.position));
        // The first hit is taken as the frontmost. The tag is logged too, as the cats share one
        // name.
        log_.push_back(hits.empty() ? "nothing" : hits.front()->Object().Name() + "#" + hits.front()->Object().Tag());
    }

public:
    // Set by BuildRoom right after the component is added; Update uses it without a null check, so
    // it must be set before the first frame.
    const Input* input_ = nullptr;

private:
    std::vector<std::string>& log_;
};

// Switches `target` on after `frames` frames, as a reply arriving late would.
class ShowLater : public Behaviour {
public:
    ShowLater(GameObject& target, int frames) : target_(target), frames_(frames) {}

protected:
    void Update() override {
        // With 5 frames the fifth Update switches the target on. The count then stays at 0, so it
        // happens once; starting at 0 or below it never happens.
        if (frames_ > 0 && --frames_ == 0) target_.SetActive(true);
    }

private:
    GameObject& target_;
    int frames_;
};

class AutomationTest : public ::testing::Test {
protected:
    AutomationTest() {
        // Only registers the builder. The room is made when a test calls Load, by which time the
        // harness is fully constructed.
        harness.AddScene("Room", [this](SceneLoad& load) { BuildRoom(load.GetWorld()); });
    }

    GameObject* Button(World& world, const std::string& name, Vec2 at, std::string logAs) {
        GameObject* o = world.CreateUiObject(name);
        o->Rect()->SetSize({200, 80});
        o->SetLocalPosition(at);
        o->AddComponent<ui::Image>();
        // The label is captured by value, since the parameter is gone when the button is clicked.
        // It tells apart buttons that share a name.
        o->AddComponent<ui::Button>()->AddListener([this, logAs] { log.push_back(logAs); });
        return o;
    }

    // All are named "Cat" so that taps by name have several candidates; the tag tells which one
    // was hit.
    GameObject* Cat(World& world, const std::string& tag, Vec2 at, int order) {
        GameObject* o = world.CreateObject("Cat");
        o->SetTag(tag);
        o->SetLocalPosition(at);
        o->SetSortingOrder(order);
        o->AddComponent<BoxCollider>(Vec2{1, 1});
        return o;
    }

    void BuildRoom(World& world) {
        Button(world, "okBtn", {0, -200}, "ok");
        // Two of a kind, the lower one made first: reading order is by position, not creation.
        Button(world, "rowBtn", {-300, 100}, "row lower");
        Button(world, "rowBtn", {-300, 200}, "row upper");
        // A button under a panel that covers it.
        Button(world, "hiddenBtn", {300, 200}, "hidden");
        GameObject* panel = world.CreateUiObject("panel");
        // At the same centre as the 200x80 button, 300x150 hides it entirely, and being created
        // later it lies on top.
        panel->Rect()->SetSize({300, 150});
        panel->SetLocalPosition({300, 200});
        panel->AddComponent<ui::Image>();

        GameObject* field = world.CreateUiObject("nameField");
        field->Rect()->SetSize({300, 60});
        field->SetLocalPosition({0, -300});
        field->AddComponent<ui::Image>();
        field->AddComponent<ui::InputField>();

        Cat(world, "back", {2, 0}, 0);
        Cat(world, "front", {2.2f, 0}, 5);  // overlaps the first one, drawn above it
        Cat(world, "alone", {-4, -2}, 0);
        world.CreateObject("Cat");          // no collider: never a tap target
        world.CreateObject("Handler")->AddComponent<TapRecorder>(log)->input_ = &harness.GetApp().GetInput();
    }

    // Declared before the harness, so it is destroyed after the scene objects that refer to it.
    std::vector<std::string> log;
    Harness harness;
};

TEST_F(AutomationTest, TapsReachControlsByNameAndReadingOrder) {
    harness.Load("Room");
    harness.Tap("okBtn");
    // K counts from 1 in reading order: 1 is the row at y 200, 2 the one at y 100, though that was
    // created first.
    harness.Tap("rowBtn", 1);
    harness.Tap("rowBtn", 2);
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "row upper", "row lower"}));
    // Caught by hand rather than with EXPECT_THROW, so that the message can be checked too.
    try {
        harness.Tap("rowBtn", 3);
        FAIL() << "expected an error";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("only 2 controls named \"rowBtn\""), std::string::npos) << e.what();
    }
}

TEST_F(AutomationTest, TapsFallThroughToWorldObjectsAndNameWhatIsMissing) {
    harness.Load("Room");
    harness.Tap("Cat");     // frontmost reachable: the one with the higher sorting order
    harness.Tap("Cat", 1);  // reading order: both overlapping cats are at y = 0, left first
    harness.TapWorld({-4, -2});
    harness.TapWorld({0, 3});
    // The second tap aims at the back cat, yet the front one is a unit wide and only 0.2 to the
    // right, so it covers that point and is logged again.
    EXPECT_EQ(log, (std::vector<std::string>{"Cat#front", "Cat#front", "Cat#alone", "nothing"}));

    EXPECT_THROW(harness.Tap("hiddenBtn"), AutomationError);  // covered by the panel
    try {
        harness.Tap("sofa");
        FAIL() << "expected an error";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("\"sofa\""), std::string::npos) << e.what();
    }
    harness.Find("okBtn")->SetActive(false);
    EXPECT_THROW(harness.Tap("okBtn"), AutomationError);  // inactive controls are not there
}

TEST_F(AutomationTest, TypingGoesToTheFocusedFieldOnly) {
    harness.Load("Room");
    // Nothing has the focus after loading; typing must fail rather than lose the text silently.
    try {
        harness.Type("Mai");
        FAIL() << "expected an error";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("no input field has the focus"), std::string::npos) << e.what();
    }
    harness.Tap("nameField");
    harness.Type("Mai");
    // Adds to what is there: the field keeps its focus and its text between calls.
    harness.Type(" Li");
    EXPECT_EQ(harness.Find("nameField")->GetComponent<ui::InputField>()->GetText(), "Mai Li");
}

TEST_F(AutomationTest, WaitForRunsFramesUntilTheObjectShowsOrTheTimeIsUp) {
    World& world = harness.Load("Room");
    GameObject* reply = world.CreateUiObject("replyTxt");
    reply->SetActive(false);
    world.CreateObject("Server")->AddComponent<ShowLater>(*reply, 5);
    // Taken after loading, so that frames already run are not counted.
    const int64_t frames = world.Time().FrameCount();
    harness.Do().WaitFor("replyTxt", 30);
    EXPECT_TRUE(reply->ActiveInHierarchy());
    // ShowLater needs five updates, so fewer frames would mean the wait had not truly run the
    // scene.
    EXPECT_GE(world.Time().FrameCount() - frames, 5);
    harness.Do().WaitFor("okBtn", 0);  // already there: no wait, even with no time

    try {
        harness.Do().WaitFor("neverBtn", 0.05);
        FAIL() << "expected an error";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("\"neverBtn\" came within 0.05 s"), std::string::npos) << e.what();
    }
}

TEST_F(AutomationTest, AdvanceMovesGameTimeAndNowTogetherInWholeFrames) {
    World& world = harness.Load("Room");
    const auto start = ParseLocalTime("2026-05-01 09:00:00");
    harness.Do().SetClock(start);
    const int64_t frames = world.Time().FrameCount();
    const double seconds = world.Time().Seconds();

    harness.Advance(90);
    // Sixty frames a game second: 90 seconds are 5400 frames.
    EXPECT_EQ(world.Time().FrameCount() - frames, 90 * 60);
    EXPECT_NEAR(world.Time().Seconds() - seconds, 90.0, 1e-3);
    // The clock is compared with the set start, not real time; the tolerance absorbs the rounding
    // of thousands of added frame steps.
    EXPECT_NEAR(std::chrono::duration<double>(Clock::Instance().Now() - start).count(), 90.0, 1e-3);

    // 0.02 * 60 = 1.2, which rounds to 1.
    harness.Advance(0.02);  // one frame, the nearest whole number
    EXPECT_EQ(world.Time().FrameCount() - frames, 90 * 60 + 1);
}

TEST_F(AutomationTest, ATiltIsHeldUntilTiltedAgain) {
    harness.Load("Room");
    const Input& input = harness.GetApp().GetInput();
    // The half second runs 30 frames after the tilt, enough to show that it is not reset from
    // frame to frame.
    RunScript(ParseScript("tilt -0.5 0.25\nadvance 0.5\n"), harness.Do());
    EXPECT_EQ(input.Acceleration(), Vec2(-0.5f, 0.25f)) << "through frames and taps";
    harness.Tap("okBtn");
    EXPECT_EQ(input.Acceleration(), Vec2(-0.5f, 0.25f));
    harness.Do().Tilt({0, 0});
    // Frames have to run before the new tilt is read back.
    harness.Advance(0.1);
    EXPECT_EQ(input.Acceleration(), Vec2(0, 0));
}

TEST_F(AutomationTest, DumpListsActiveObjectsOfTheScene) {
    World& world = harness.Load("Room");
    GameObject* label = world.CreateUiObject("loveTxt");
    label->AddComponent<ui::Text>("12");
    harness.Frames(1);
    const auto dump = harness.Do().Dump();
    EXPECT_EQ(dump["scene"], "Room");
    int cats = 0;
    bool sawText = false;
    for (const auto& o : dump["objects"]) {
        // The comparison adds 1 for each match and 0 otherwise.
        cats += o["name"] == "Cat";
        if (o["name"] == "loveTxt") sawText = o["text"] == "12";
    }
    // Three cats with colliders and the one without: a dump lists objects that no tap could reach.
    EXPECT_EQ(cats, 4);
    EXPECT_TRUE(sawText) << dump.dump(2);

    testing_support::TempFolder dir;
    harness.Do().Dump(dir.path() / "scene.json");
    std::ifstream in(dir.path() / "scene.json");
    EXPECT_EQ(nlohmann::ordered_json::parse(in)["scene"], "Room");
    // A missing folder is an error, and it is not created along the way.
    EXPECT_THROW(harness.Do().Dump(dir.path() / "missing/scene.json"), AutomationError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST_F(AutomationTest, PicturesNeedARendererThatDraws) {
    harness.Load("Room");
    testing_support::TempFolder dir;
    // The fixture's harness is made without Offscreen, so there are no pixels to save, and the
    // failed attempt must leave no file.
    EXPECT_THROW(harness.Do().Screenshot(dir.path() / "shot.png"), AutomationError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "shot.png"));
}

TEST_F(AutomationTest, AScriptStopsAtTheFirstFailingLineAndAtQuit) {
    harness.Load("Room");
    int quits = 0;
    harness.GetApp().GetLifecycle().Subscribe([&](AppEvent e) { quits += e == AppEvent::Quit; });

    try {
        RunScript(ParseScript("tap okBtn\n# then\ntap nothingBtn\ntap okBtn\n"), harness.Do());
        FAIL() << "expected an error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_NE(std::string(e.what()).find("nothingBtn"), std::string::npos) << e.what();
    }
    EXPECT_EQ(log, std::vector<std::string>{"ok"});

    // Runs in the same room, so its one tap joins the earlier "ok"; the tap after quit would have
    // made a third.
    RunScript(ParseScript("tap okBtn\nquit\ntap okBtn\n"), harness.Do());
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(harness.GetApp().Quitting());
}

TEST(HarnessPictures, AnOffscreenHarnessTakesScreenshots) {
    Harness harness(Harness::Pixels::Offscreen, 320, 180);
    harness.AddScene("Plain", [](SceneLoad& load) {
        GameObject* o = load.GetWorld().CreateUiObject("square");
        o->Rect()->SetSize({200, 200});
        o->AddComponent<ui::Image>()->SetColor(Color::Hex(0x3366CC));
    });
    harness.Load("Plain");
    const Image shot = harness.Do().Capture();
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 180);
    // Pixel (160, 90), the picture's centre: 90 full rows of 320, then 160 across, at four bytes
    // each.
    const uint8_t* centre = &shot.rgba[(90 * 320 + 160) * 4];
    EXPECT_EQ(centre[0], 0x33);
    EXPECT_EQ(centre[2], 0xCC);
    EXPECT_NE(shot.rgba[0], 0x33);  // the corner shows the clear colour

    testing_support::TempFolder dir;
    harness.Do().Screenshot(dir.path() / "shot.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "shot.png"));
}

}  // namespace
}  // namespace engine
