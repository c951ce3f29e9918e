/*
 * Scrolls a list of buttons with simulated presses and drags, and checks which entries can be
 * seen, tapped and clicked. A press starts on an entry; small or sideways movement leaves it there
 * as a click, while a vertical drag hands it to the list, which then glides on after the release.
 * Positions are in screen pixels with y down, so dragging towards smaller y moves the content up
 * and reveals later entries. Clicks are collected by entry number, which shows who got the press
 * in the end.
 */
#include <string>
#include <vector>

#include "engine/scene/SceneInspector.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"

namespace engine::test {
namespace {

// A 400x300 list in the middle of the reference screen (pixels x 440..840,
// y 210..510) holding ten 100-high buttons: three fit, the rest are below.
class ScrollViewTest : public SceneFixture {
protected:
    ScrollViewTest() {
        GameObject* view = world.CreateUiObject("list");
        view->Rect()->SetSize({400, 300});
        view->AddComponent<ui::Image>();
        scroll = view->AddComponent<ui::ScrollView>();
        GameObject* content = world.CreateUiObject("content", view);
        content->Rect()->SetAnchors(ui::Anchor::StretchTop, true);
        content->Rect()->SetSizeDelta({0, 0});
        // The content takes its height from its entries: ten at 100 make 1000, of which 700 can be
        // scrolled in a 300-high view.
        content->AddComponent<ui::StackLayout>()->SetFitContent(true);
        scroll->SetContent(content->Rect());
        for (int i = 0; i < 10; ++i) {
            GameObject* item = world.CreateUiObject("item" + std::to_string(i), content);
            item->Rect()->SetSize({400, 100});
            item->AddComponent<ui::Image>(boxSprite);
            item->AddComponent<ui::Button>()->AddListener([this, i] { clicked.push_back(i); });
        }
        // 1 is the top of the list and 0 the bottom.
        scroll->SetVerticalNormalizedPosition(1);
    }

    void Press(Vec2 px) {
        input.PointerDown(px);
        Step();
    }
    void MoveTo(Vec2 px) {
        input.PointerMove(px);
        Step();
    }
    void Release(Vec2 px) {
        input.PointerUp(px);
        Step();
    }
    // Drags from `from` by `dy` pixels in `frames` equal steps and lets go on the last one.
    void Fling(Vec2 from, float dy, int frames) {
        // With dy -100 and 5 frames from y 480, the moves go to 460, 440, 420 and 400. The last
        // one, to 380, shares its frame with the release, so the pointer never rests before
        // letting go and the speed is kept.
        Press(from);
        for (int i = 1; i < frames; ++i) MoveTo({from.x, from.y + dy * i / frames});
        input.PointerMove({from.x, from.y + dy});
        Release({from.x, from.y + dy});
    }
    // Grows as the content moves up, by one unit per pixel dragged.
    float ContentTop() const { return scroll->Content()->Object().LocalPosition().y; }
    // Finds active objects only, so an entry has to be active when this is called; front() needs a
    // match.
    GameObject& Item(int i) { return *world.FindAllActive("item" + std::to_string(i)).front(); }

    ui::ScrollView* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ContentOutsideTheViewportIsClippedForDrawingAndTaps) {
    DrawList list;
    world.BuildDrawList(list, 1280, 720);
    // The list's own image and ten entries. Those outside the view are still drawn, and the clip
    // rectangle is what hides them.
    ASSERT_EQ(list.items.size(), 11u);
    for (const DrawItem& item : list.items) {
        EXPECT_TRUE(item.clip);
        EXPECT_EQ(item.clipRect, (PixelRect{440, 210, 400, 300}));
    }

    SceneInspector inspector(world);
    // Item 2 ends at y 510, the lower edge of the view, where item 3 begins.
    EXPECT_TRUE(inspector.IsTapReachable(Item(2)));
    EXPECT_FALSE(inspector.IsTapReachable(Item(3)));
    TapScreen({640, 560});  // where item 3 lies, below the viewport
    EXPECT_TRUE(clicked.empty());

    scroll->SetVerticalNormalizedPosition(0);
    // `inspector` was made before the scroll and still has to answer for the new position.
    EXPECT_FALSE(inspector.IsTapReachable(Item(0)));
    EXPECT_TRUE(inspector.IsTapReachable(Item(9)));
    TapScreen(inspector.ScreenRect(Item(9))->Center());
    EXPECT_EQ(clicked, std::vector<int>{9});
}

TEST_F(ScrollViewTest, DragMovesTheContentAndItsReleaseIsNeitherAClickNorAHouseTap) {
    const float top = ContentTop();
    // y 450 lies on item 2, so a click would be recorded if the drag did not take the press over.
    Press({640, 450});
    MoveTo({640, 400});
    MoveTo({640, 350});
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_NEAR(ContentTop(), top + 100, 1e-3);
    Release({640, 350});
    EXPECT_TRUE(clicked.empty());
    // The world's tap handler sees the release as taken by the interface.
    EXPECT_EQ(world.Canvas().SelectedObject(), &scroll->Object());
}

TEST_F(ScrollViewTest, ASmallWobbleIsStillATap) {
    Press({640, 450});
    // Five pixels are too few to start a drag, so item 2 keeps the press.
    MoveTo({640, 445});
    Release({640, 445});
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollViewTest, AFlingGlidesOnSlowsDownAndStops) {
    Fling({640, 480}, -100, 5);
    const float atRelease = ContentTop();
    // With no speed left at the release, the loop below would end at once and prove nothing.
    ASSERT_GT(scroll->Velocity().y, 0);
    Step();
    EXPECT_GT(ContentTop(), atRelease);
    float last = ContentTop();
    int frames = 0;
    // The frame limit keeps a glide that never ends from hanging the test.
    while (scroll->Velocity().y != 0 && frames < 60 * 10) {
        Step();
        // The glide may slow down but must not turn back.
        EXPECT_GE(ContentTop(), last);
        last = ContentTop();
        ++frames;
    }
    EXPECT_LT(frames, 60 * 10) << "the glide never stopped";
    Step();
    EXPECT_FLOAT_EQ(ContentTop(), last);
    // The drag used about 100 of the 700 units, so there is room to glide well beyond 50.
    EXPECT_GT(last, atRelease + 50);
    EXPECT_LE(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_GE(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, WithoutInertiaTheContentStopsAtTheRelease) {
    scroll->SetInertia(false);
    Fling({640, 480}, -100, 5);
    const float atRelease = ContentTop();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ContentTop(), atRelease);
}

TEST_F(ScrollViewTest, TheContentNeverLeavesTheViewport) {
    // Pulling down at the top, then flinging far past the end.
    Fling({640, 250}, 200, 4);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    // Four drags of 280 add up to 1120, more than the 700 there is to scroll.
    for (int i = 0; i < 4; ++i) Fling({640, 500}, -280, 3);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    EXPECT_TRUE(SceneInspector(world).IsTapReachable(Item(9)));
    // Reaching the end also has to clear the speed.
    EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST_F(ScrollViewTest, PooledEntriesGoingAwayShrinkTheListBackToTheTop) {
    scroll->SetVerticalNormalizedPosition(0);
    // Two entries are left, 200 units in a 300-high view.
    for (int i = 2; i < 10; ++i) Item(i).SetActive(false);
    // The frame lets the layout shrink the content before the position is read.
    Step();
    // Two entries fit: the list sits at the top and does not scroll.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_TRUE(SceneInspector(world).IsTapReachable(Item(0)));
    Fling({640, 300}, -100, 5);
    StepSeconds(1);
    EXPECT_TRUE(SceneInspector(world).IsTapReachable(Item(0)));
}

TEST_F(ScrollViewTest, SidewaysDragsAreLeftToAHorizontalList) {
    const float top = ContentTop();
    Press({640, 450});
    MoveTo({560, 452});
    MoveTo({500, 455});
    // 140 pixels sideways against 5 down: the list moves up and down only and does not claim the
    // press.
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(ContentTop(), top);
    // The press stayed with the entry.
    Release({500, 455});
    EXPECT_EQ(clicked, std::vector<int>{2});
}

TEST_F(ScrollViewTest, ASliderInsideTheListTakesTheDragItself) {
    GameObject* o = world.CreateUiObject("volume", &Item(1));
    o->Rect()->SetSize({300, 40});
    o->AddComponent<ui::Image>();
    auto* slider = o->AddComponent<ui::Slider>();
    const float top = ContentTop();
    // Item 1 is centred at y 360; the slider spans x 490..790.
    Press({490, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    // The path also climbs 60 pixels, which would scroll the list if the slider did not hold the
    // drag.
    MoveTo({640, 330});
    MoveTo({700, 300});
    Release({700, 300});
    // (700 - 490) / 300 is 0.7 on the slider's default 0..1 range.
    EXPECT_FLOAT_EQ(slider->Value(), 0.7f);
    EXPECT_FLOAT_EQ(ContentTop(), top);
}

}  // namespace
}  // namespace engine::test
