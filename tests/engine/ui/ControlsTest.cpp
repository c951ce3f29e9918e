/*
 * Drives toggles, sliders and buttons through simulated pointer input and checks what they end up
 * showing and reporting. Controls are placed at canvas points with y up, and the same points are
 * flipped into screen coordinates before they go to the input. Listeners append to lists or bump
 * counters, so the order and number of notifications are checked along with the final state. Whole
 * taps are enough for the simpler tests; the drag tests send down, move and up separately, with a
 * frame after each, because they look at the slider while the press is still held.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/AlphaGroup.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::test {
namespace {

class ControlsTest : public SceneFixture {
protected:
    // A 100x100 control at a canvas point (the reference screen is the canvas, y flipped).
    GameObject* Place(const std::string& name, Vec2 centre, GameObject* parent = nullptr) {
        GameObject* o = world.CreateUiObject(name, parent);
        // Anchoring to the bottom-left corner makes the local position count from there, so
        // `centre` is a canvas point as long as the parent covers the whole canvas.
        o->Rect()->SetAnchors(ui::Anchor::BottomLeft);
        o->SetLocalPosition(centre);
        o->AddComponent<ui::Image>(boxSprite);
        return o;
    }
    // 720 is the reference height: canvas (200, 600) becomes screen (200, 120).
    static Vec2 Screen(Vec2 canvas) { return {canvas.x, 720 - canvas.y}; }
};

// Three tabs in a row, each with a selection mark.
class TabsTest : public ControlsTest {
protected:
    TabsTest() {
        GameObject* row = world.CreateUiObject("tabs");
        row->Rect()->SetAnchors(ui::Anchor::Stretch);
        // Stretched with no size delta, the row covers the canvas, so the tabs inside it keep
        // plain canvas coordinates.
        row->Rect()->SetSizeDelta({0, 0});
        group = row->AddComponent<ui::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The centres are at x 200, 400 and 600, so the 100-wide tabs do not overlap. TapTab
            // repeats this formula and has to change with it.
            GameObject* o = Place("tab" + std::to_string(i), {200.0f + 200 * i, 600}, row);
            auto* tab = o->AddComponent<ui::Toggle>();
            tab->SetMark(world.CreateUiObject("selectGo", o));
            tab->SetGroup(group);
            // `i` is captured by value because the listener outlives the loop; tab 2 going on is
            // logged as "2+", tab 0 going off as "0-".
            tab->OnValueChanged().AddListener([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            tabs.push_back(tab);
        }
        // The second argument keeps this change from being reported: the first test's log has no
        // "0+" entry.
        tabs[0]->SetIsOn(true, false);
    }
    void TapTab(int i) { TapScreen(Screen({200.0f + 200 * i, 600})); }
    // Reads the marks' own active flags, so the tests see what the tabs show and not just what
    // they hold.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (auto* t : tabs) marks.push_back(t->Mark()->ActiveSelf());
        return marks;
    }

    ui::ToggleGroup* group = nullptr;
    std::vector<ui::Toggle*> tabs;
};

TEST_F(TabsTest, TappingATabTurnsTheOthersOff) {
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
    TapTab(2);
    EXPECT_EQ(group->ActiveToggle(), tabs[2]);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
    // The order matters: the old tab reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
}

TEST_F(TabsTest, TheTabThatIsOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    int clicks = 0;
    tabs[0]->AddListener([&] { ++clicks; });
    TapTab(0);
    EXPECT_TRUE(tabs[0]->IsOn());
    // A tap that the group refuses is not reported as a click either.
    EXPECT_EQ(clicks, 0);
    group->SetAllowSwitchOff(true);
    TapTab(0);
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_EQ(group->ActiveToggle(), nullptr);
    // Once switching off is allowed, the same tap both changes the tab and counts as one click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TogglesOutliveTheirGroup) {
    GameObject* holder = world.CreateUiObject("group");
    auto* group = holder->AddComponent<ui::ToggleGroup>();
    auto* a = Place("a", {200, 200})->AddComponent<ui::Toggle>();
    auto* b = Place("b", {400, 200})->AddComponent<ui::Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    holder->Destroy();
    Step();
    // The toggle has to forget the destroyed group, or the taps below would go through a dangling
    // pointer.
    EXPECT_EQ(a->Group(), nullptr);
    TapScreen(Screen({200, 200}));
    TapScreen(Screen({400, 200}));
    EXPECT_TRUE(a->IsOn());
    // Both being on at once shows that nothing enforces a single choice any more.
    EXPECT_TRUE(b->IsOn());
}

// One press and the value it should give on a slider ranging from 0 to 10.
struct SlideCase {
    const char* name;
    ui::Slider::Direction direction;
    Vec2 press;  // canvas point on a 200x200 slider spanning 100..300 on both axes
    float value;
};

class SliderDirectionTest : public ControlsTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SliderDirectionTest, PressSetsTheValueAlongItsDirection) {
    GameObject* o = Place("volume", {200, 200});
    // Replaces the 100x100 size from Place so that the slider spans 100..300 on both axes.
    o->Rect()->SetSize({200, 200});
    auto* slider = o->AddComponent<ui::Slider>();
    slider->SetRange(0, 10);
    slider->SetDirection(GetParam().direction);
    TapScreen(Screen(GetParam().press));
    EXPECT_FLOAT_EQ(slider->Value(), GetParam().value);
}

// The press at (150, 120) lies 50/200 = 0.25 along x and 20/200 = 0.1 along y. The four directions
// therefore give 2.5, 7.5, 1 and 9, and a mixed-up axis or sign cannot pass by chance. The last
// case presses right on the edge at x 300, where the fraction is 1 and the value is the maximum.
INSTANTIATE_TEST_SUITE_P(Directions, SliderDirectionTest,
                         ::testing::Values(SlideCase{"LeftToRight", ui::Slider::Direction::LeftToRight, {150, 120}, 2.5f},
                                           SlideCase{"RightToLeft", ui::Slider::Direction::RightToLeft, {150, 120}, 7.5f},
                                           SlideCase{"BottomToTop", ui::Slider::Direction::BottomToTop, {150, 120}, 1},
                                           SlideCase{"TopToBottom", ui::Slider::Direction::TopToBottom, {150, 120}, 9},
                                           SlideCase{"PastTheEndClamps", ui::Slider::Direction::LeftToRight, {300, 200}, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, SliderFillAndHandleFollowTheValue) {
    GameObject* o = Place("progress", {300, 300});
    auto* slider = o->AddComponent<ui::Slider>();
    GameObject* fill = world.CreateUiObject("fill", o);
    GameObject* handle = world.CreateUiObject("handle", o);
    fill->Rect()->SetAnchors(ui::Anchor::StretchLeft);
    slider->SetFill(fill->Rect());
    slider->SetHandle(handle->Rect());
    std::vector<float> seen;
    slider->OnValueChanged().AddListener([&](float v) { seen.push_back(v); });
    // The value is 0 before and after this, so the new range adds nothing to `seen`.
    slider->SetRange(0, 4);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    // 2.6 rounds to 3, and 3 of 4 is 0.75. The fill grows by moving its right anchor while the
    // left one stays at 0; the handle's anchor moves to the same fraction.
    EXPECT_TRUE(VecNear(fill->Rect()->AnchorMax(), {0.75f, 1}));
    EXPECT_TRUE(VecNear(fill->Rect()->AnchorMin(), {0, 0}));
    EXPECT_TRUE(VecNear(handle->Rect()->AnchorMin(), {0.75f, 0.5f}));
    slider->SetValue(99);
    // 99 is clamped to 4, and a NaN ends up as 0, the low end of this range, instead of spreading
    // into the anchors.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_EQ(seen, (std::vector<float>{3, 4, 0}));
}

// A 200x40 slider from canvas x 100 to 300 at height 200, 0..100 in whole
// steps, logging its changes and its releases.
class SliderDragTest : public ControlsTest {
protected:
    SliderDragTest() {
        GameObject* o = Place("volume", {200, 200});
        o->Rect()->SetSize({200, 40});
        slider = o->AddComponent<ui::Slider>();
        slider->SetRange(0, 100);
        slider->SetWholeNumbers(true);
        slider->SetValue(50, false);
        // The listeners are added after the setup, so both lists hold only what a test's own input
        // causes.
        slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
        slider->OnReleased().AddListener([this](float v) { releases.push_back(v); });
    }
    // Moves the pointer without lifting it and runs one frame, so that each position is handled
    // separately.
    void Hold(Vec2 canvas) {
        input.PointerMove(Screen(canvas));
        Step();
    }

    ui::Slider* slider = nullptr;
    std::vector<float> changes, releases;
};

TEST_F(SliderDragTest, ADragFollowsThePointerPastTheEndsAndIsKeptOnceWhenItLetsGo) {
    input.PointerDown(Screen({150, 200}));
    Step();
    // 50 of 200 units along a 0..100 range is 25.
    EXPECT_FLOAT_EQ(slider->Value(), 25);
    // Off the slider's rect, above and beyond its right end: still the slider's drag.
    Hold({260, 400});
    Hold({400, 400});
    EXPECT_FLOAT_EQ(slider->Value(), 100);
    EXPECT_TRUE(releases.empty());
    // The pointer comes up at a new point with no move before it. The value still goes to 180/200
    // = 90, and that is the value the release reports.
    input.PointerUp(Screen({280, 300}));
    Step();
    EXPECT_EQ(changes, (std::vector<float>{25, 80, 100, 90}));
    EXPECT_EQ(releases, (std::vector<float>{90}));
}

TEST_F(SliderDragTest, ATapSetsTheValueWhereItLandsAndKeepsIt) {
    // x 290 gives 190/200 = 95, and y 190 is inside the slider's 180..220 band.
    TapScreen(Screen({290, 190}));
    EXPECT_FLOAT_EQ(slider->Value(), 95);
    EXPECT_EQ(releases, (std::vector<float>{95}));
    // A tap beside the slider is not its press.
    TapScreen(Screen({350, 200}));
    EXPECT_EQ(releases.size(), 1u);
    EXPECT_FLOAT_EQ(slider->Value(), 95);
}

TEST_F(SliderDragTest, APressCutShortStillKeepsTheValueItReached) {
    // `cut` interrupts a press that is still held down.
    struct Case {
        const char* name;
        std::function<void(ui::Slider&)> cut;
    };
    const Case cases[] = {
        {"hidden", [](ui::Slider& s) { s.Object().SetActive(false); }},
        {"switched off", [](ui::Slider& s) { s.SetInteractable(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case's cut; the slider is shared by the loop.
        slider->Object().SetActive(true);
        slider->SetInteractable(true);
        releases.clear();
        input.PointerDown(Screen({120, 200}));
        Step();
        c.cut(*slider);
        // No frame runs between the cut and this check, so the release has to be reported from
        // within the cut itself. x 120 gives 20/200 = 10.
        EXPECT_EQ(releases, (std::vector<float>{10}));
        // A drag that was still alive would go to 50 here and to 75 at the release below.
        Hold({200, 200});
        input.PointerUp(Screen({250, 200}));
        Step();
        EXPECT_FLOAT_EQ(slider->Value(), 10) << "the rest of the press moves nothing";
        EXPECT_EQ(releases.size(), 1u) << "the release after the cut is not a second one";
    }
}

TEST_F(ControlsTest, ButtonShowsItsPressedAndDisabledLooksAndPlaysTheClickSound) {
    SpriteInfo pressedInfo;
    pressedInfo.name = "pressed";
    const SpriteId pressed = sprites.Register(pressedInfo);
    SpriteInfo disabledInfo;
    disabledInfo.name = "disabled";
    const SpriteId disabled = sprites.Register(disabledInfo);
    GameObject* o = Place("menuBtn", {300, 300});
    auto* button = o->AddComponent<ui::Button>();
    ui::ButtonLooks looks;
    looks.pressedSprite = pressed;
    looks.disabledSprite = disabled;
    button->SetLooks(looks);
    button->SetPlaysClickSound(true);
    int sounds = 0, clicks = 0;
    // The sound goes through one handler on the canvas; the button only opts in to it.
    world.Canvas().SetClickSound([&] { ++sounds; });
    button->AddListener([&] { ++clicks; });
    auto* image = o->GetComponent<ui::Image>();

    input.PointerDown(Screen({300, 300}));
    Step();
    EXPECT_EQ(image->ShownSprite(), pressed);
    EXPECT_EQ(image->Tint(), looks.pressed);
    input.PointerUp(Screen({300, 300}));
    Step();
    // The release brings back the image's own sprite, since the looks set none for the normal
    // state.
    EXPECT_EQ(image->ShownSprite(), boxSprite);
    EXPECT_EQ(image->Tint(), looks.normal);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    // Checked without a frame in between: the disabled look is applied as soon as the button is
    // switched off.
    EXPECT_EQ(image->ShownSprite(), disabled);
    EXPECT_EQ(image->Tint(), looks.disabled);
    TapScreen(Screen({300, 300}));
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupThatLetsTapsThroughHidesItsControlsFromThePointer) {
    GameObject* window = world.CreateUiObject("menu");
    window->Rect()->SetAnchors(ui::Anchor::Stretch);
    // The window covers the canvas, so Place's coordinates still hold inside it.
    window->Rect()->SetSizeDelta({0, 0});
    auto* group = window->AddComponent<AlphaGroup>(0.5f);
    int clicks = 0;
    Place("closeBtn", {300, 300}, window)->AddComponent<ui::Button>()->AddListener([&] { ++clicks; });
    group->SetBlocksRaycasts(false);
    TapScreen(Screen({300, 300}));
    EXPECT_EQ(clicks, 0);
    // The tap has to pass the button by entirely: it is neither clicked nor selected.
    EXPECT_EQ(world.Canvas().SelectedObject(), nullptr);
    group->SetBlocksRaycasts(true);
    TapScreen(Screen({300, 300}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
