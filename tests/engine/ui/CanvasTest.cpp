/*
 * Plays taps on the canvas of a fixture world and checks layout, clicks, drawing and the
 * inspector's view of it. MakeButton builds a button with a label stretched over it; taps at
 * screen points go through the fixture's input and take effect in the world's next Step. A plain
 * world object notes in its Update which interface object the tap selected, which holds for that
 * frame only. SceneInspector turns objects into screen rectangles to tap and tells whether a tap
 * would reach them.
 */
#include <string>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// What a world tap handler sees: the frame's selected interface object.
class SelectionWatcher : public Behaviour {
public:
    // Overwritten in each Update, so it tells of the last step only; null when nothing was
    // selected.
    GameObject* seen = nullptr;
    int frames = 0;

protected:
    void Update() override {
        seen = GetWorld().Canvas().SelectedObject();
        ++frames;
    }
};

class CanvasTest : public SceneFixture {
protected:
    // A 200x80 button anchored `anchor`, with a label child.
    ui::Button* MakeButton(const char* name, ui::Anchor anchor, Vec2 offset, GameObject* parent = nullptr) {
        GameObject* o = world.CreateUiObject(name, parent);
        // The button's own matching corner or centre is placed at the anchor: with TopRight and an
        // offset of {-10, -10} its top right corner lies 10 units in from the screen's.
        o->Rect()->SetAnchors(anchor, true);
        o->Rect()->SetSize({200, 80});
        o->SetLocalPosition(offset);
        o->AddComponent<ui::Image>(boxSprite);
        auto* button = o->AddComponent<ui::Button>();
        GameObject* label = world.CreateUiObject("label", o);
        label->Rect()->SetAnchors(ui::Anchor::Stretch);
        // No size beyond the stretched anchors, so the label covers the button exactly and a tap
        // on the button's centre meets the label first.
        label->Rect()->SetSizeDelta({0, 0});
        label->AddComponent<ui::Text>("OK");
        return button;
    }
    // The object must have a screen rectangle, as the optional result is read without a check.
    Vec2 CentreOf(const GameObject& o) { return SceneInspector(world).ScreenRect(o)->Center(); }

    SelectionWatcher* watcher = world.CreateObject("watcher")->AddComponent<SelectionWatcher>();
};

struct ScaleCase {
    const char* name;
    int width, height;
    // The smaller of width / 1280 and height / 720, so the reference area fits on the screen. For
    // 1024x768 that is 0.8, not 1.07, and the canvas becomes 1024 / 0.8 by 768 / 0.8, that is
    // 1280x960.
    float scale;
    Vec2 canvasSize;
};

class CanvasScaleTest : public CanvasTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, CornerControlsStayOnScreenAndKeepTheirScale) {
    const ScaleCase& c = GetParam();
    world.SetScreenSize(c.width, c.height);
    EXPECT_FLOAT_EQ(world.Canvas().Scale(), c.scale);
    EXPECT_TRUE(VecNear(world.Canvas().Size(), c.canvasSize, 1e-2f));
    ui::Button* topRight = MakeButton("topRight", ui::Anchor::TopRight, {-10, -10});
    ui::Button* centre = MakeButton("centre", ui::Anchor::Center, {0, 0});
    const Rect r = *SceneInspector(world).ScreenRect(topRight->Object());
    // Offsets are in canvas units and grow with the scale: on the 1920x1080 screen the 10 units
    // make 15 px. Screen y runs downwards, so r.y is the top edge.
    EXPECT_NEAR(r.x + r.w, c.width - 10 * c.scale, 0.01);
    EXPECT_NEAR(r.y, 10 * c.scale, 0.01);
    EXPECT_NEAR(r.w, 200 * c.scale, 0.01);
    EXPECT_TRUE(VecNear(CentreOf(centre->Object()), {c.width / 2.0f, c.height / 2.0f}, 0.01f));
    EXPECT_TRUE(SceneInspector(world).IsTapReachable(topRight->Object()));
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{"reference", 1280, 720, 1.0f, {1280, 720}},
                                           ScaleCase{"wide16x9", 1920, 1080, 1.5f, {1280, 720}},
                                           ScaleCase{"wide2x1", 1440, 720, 1.0f, {1440, 720}},
                                           ScaleCase{"phone2x1", 2400, 1200, 1200 / 720.0f, {1440, 720}},
                                           ScaleCase{"narrow4x3", 1024, 768, 0.8f, {1280, 960}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, TapOnControlClicksAndIsSelectedForThatFrameOnly) {
    ui::Button* button = MakeButton("okBtn", ui::Anchor::Center, {0, 0});
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    TapScreen(CentreOf(button->Object()));  // on the label, which lies under the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher->seen, &button->Object());
    Step();
    EXPECT_EQ(watcher->seen, nullptr);
    TapScreen({5, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher->seen, nullptr);
}

TEST_F(CanvasTest, PressAndReleaseMustLandOnTheSameControl) {
    ui::Button* a = MakeButton("a", ui::Anchor::Center, {-300, 0});
    ui::Button* b = MakeButton("b", ui::Anchor::Center, {300, 0});
    int clicks = 0;
    a->AddListener([&] { ++clicks; });
    b->AddListener([&] { ++clicks; });
    input.PointerDown(CentreOf(a->Object()));
    // Stepping between press and release puts them in separate frames, so the pressed state and
    // its tint can be seen.
    Step();
    EXPECT_TRUE(a->IsPressed());
    EXPECT_EQ(a->TargetGraphic()->Tint(), a->Looks().pressed);
    input.PointerUp(CentreOf(b->Object()));
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watcher->seen, nullptr);
    EXPECT_FALSE(a->IsPressed());
    EXPECT_EQ(a->TargetGraphic()->Tint(), a->Looks().normal);
}

// Takes the obstacles one at a time and undoes each before the next, so each tap is stopped by a
// single cause. The click count is checked once after all three taps and again when the way is
// free, which shows that the button itself still works.
TEST_F(CanvasTest, CoveringPanelDisabledControlAndSwitchedOffHitTesterTakeNoClick) {
    ui::Button* button = MakeButton("menuBtn", ui::Anchor::Center, {0, 0});
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    const Vec2 at = CentreOf(button->Object());

    world.Canvas().HitTester().SetEnabled(false);
    TapScreen(at);
    EXPECT_FALSE(SceneInspector(world).IsTapReachable(button->Object()));
    world.Canvas().HitTester().SetEnabled(true);

    button->SetInteractable(false);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Looks().disabled);
    TapScreen(at);
    button->SetInteractable(true);

    GameObject* dim = world.CreateUiObject("dim");  // drawn later, so on top
    dim->Rect()->SetAnchors(ui::Anchor::Stretch);
    dim->Rect()->SetSizeDelta({0, 0});
    // An image without a sprite still takes the taps that land on it.
    dim->AddComponent<ui::Image>();
    EXPECT_FALSE(SceneInspector(world).IsTapReachable(button->Object()));
    TapScreen(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watcher->seen, nullptr);

    dim->SetActive(false);
    EXPECT_TRUE(SceneInspector(world).IsTapReachable(button->Object()));
    TapScreen(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, ClosingTheWindowFromItsOwnButtonIsSafe) {
    GameObject* window = world.CreateUiObject("window");
    ui::Button* close = MakeButton("closeBtn", ui::Anchor::Center, {0, 0}, window);
    // Counts into the fixture's log, which outlives the window.
    class UpdateLogger : public Behaviour {
    public:
        explicit UpdateLogger(std::vector<std::string>& log) : log_(log) {}

    protected:
        void Update() override { log_.push_back("window update"); }

    private:
        std::vector<std::string>& log_;
    };
    window->AddComponent<UpdateLogger>(log);
    int laterListener = 0;
    bool soundPlayed = false;
    world.Canvas().SetClickSound([&] { soundPlayed = true; });
    close->SetPlaysClickSound(true);
    close->AddListener([&] { window->Destroy(); });
    // Runs after the listener before it has destroyed the window, yet still uses close, so a
    // destroyed object must stay usable until the click is done.
    close->AddListener([&] {
        ++laterListener;
        close->Object().Destroy();  // a second, nested destroy is ignored
    });
    // Taken before the tap, as window must not be used once it is gone; the lookup by id then
    // tells that it is.
    const int windowId = window->InstanceId();
    TapScreen(CentreOf(close->Object()));
    EXPECT_TRUE(soundPlayed);
    EXPECT_EQ(laterListener, 1) << "listeners after the closing one still run";
    EXPECT_TRUE(log.empty()) << "a window going away gets no more updates";
    EXPECT_EQ(world.FindById(windowId), nullptr);
    EXPECT_EQ(world.Canvas().SelectedObject(), nullptr);
    Step();
    EXPECT_TRUE(world.FindAllActive("closeBtn").empty());
}

// Groups and masks count wherever they are added in an object's life, nest
// down the tree, and a disabled one counts for nothing.
TEST_F(CanvasTest, AlphaGroupsAndMasksShapeWhatIsDrawnAndHitBelowThem) {
    // Panels keep the default position, which puts all three at the centre of the screen.
    auto panel = [&](const char* name, GameObject* parent, Vec2 size) {
        GameObject* o = world.CreateUiObject(name, parent);
        o->Rect()->SetSize(size);
        o->AddComponent<ui::Image>(boxSprite);
        return o;
    };
    GameObject* outer = panel("outer", nullptr, {400, 300});
    GameObject* inner = panel("inner", outer, {200, 400});
    GameObject* leaf = panel("leaf", inner, {600, 600});
    // Added after the children exist, the way a window gets its fade and clip.
    outer->AddComponent<AlphaGroup>(0.5f);
    auto* innerGroup = inner->AddComponent<AlphaGroup>(0.5f);
    outer->AddComponent<ui::RectMask>();
    auto* innerMask = inner->AddComponent<ui::RectMask>();
    auto* off = leaf->AddComponent<AlphaGroup>(0.1f);
    off->SetEnabled(false);
    leaf->AddComponent<ui::RectMask>()->SetEnabled(false);

    auto leafItem = [&] {
        DrawList list;
        world.BuildDrawList(list, 1280, 720);
        EXPECT_EQ(list.items.size(), 3u);
        // One item for each panel image, parents before children, so the last is the leaf's. It is
        // returned as a copy because list ends with this call.
        return list.items.back();
    };
    DrawItem item = leafItem();
    // 0.5 of outer times 0.5 of inner; the leaf's disabled group would have made it 0.025.
    EXPECT_FLOAT_EQ(item.color.a, 0.25f);
    EXPECT_TRUE(item.clip);
    // On screen outer covers x 440 to 840 and y 210 to 510, inner x 540 to 740 and y 160 to 560,
    // so the part they share starts at (540, 210) and is 200x300.
    EXPECT_EQ(item.clipRect, (PixelRect{540, 210, 200, 300})) << "the two masks intersected";

    innerGroup->SetEnabled(false);
    innerMask->SetEnabled(false);
    item = leafItem();
    EXPECT_FLOAT_EQ(item.color.a, 0.5f);
    EXPECT_EQ(item.clipRect, (PixelRect{440, 210, 400, 300}));

    // A group that lets taps through: nothing below it is hit.
    ui::PointerHitTester& hits = world.Canvas().HitTester();
    EXPECT_EQ(&hits.Raycast({640, 360})->Object(), leaf);
    // The leaf reaches from x 340 to 940, but outer's mask ends at 840, so masks limit taps as
    // well as drawing.
    EXPECT_EQ(hits.Raycast({900, 360}), nullptr) << "outside the outer mask";
    outer->GetComponent<AlphaGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(hits.Raycast({640, 360}), nullptr);
}

TEST_F(CanvasTest, DumpListsActiveObjectsWithTextsAndSprites) {
    ui::Button* button = MakeButton("okBtn", ui::Anchor::Center, {0, 0});
    GameObject* cat = world.CreateObject("Cat");
    cat->AddComponent<SpriteRenderer>(boxSprite);
    cat->AddComponent<BoxCollider>();
    cat->SetPosition({1, 2});
    GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);

    const auto dump = SceneInspector(world).Dump();
    auto find = [&](const std::string& name) {
        for (const auto& j : dump) {
            if (j["name"] == name) return j;
        }
        // A null value stands for a name that was not found, which is how the hidden object is
        // checked.
        return nlohmann::ordered_json();
    };
    EXPECT_EQ(find("Cat")["sprite"], "box");
    EXPECT_FLOAT_EQ(find("Cat")["position"][0].get<float>(), 1.0f);
    // The world origin is at the screen's centre and world y points up, with 100 px to a unit: 360
    // - 2 * 100 = 160.
    EXPECT_FLOAT_EQ(find("Cat")["screen"][1].get<float>(), 160.0f);
    EXPECT_EQ(find("label")["text"], "OK");
    EXPECT_EQ(find("label")["path"], "okBtn/label");
    EXPECT_EQ(find("okBtn")["ui"], true);
    EXPECT_TRUE(find("Hidden").is_null());
    EXPECT_EQ(SceneInspector(world).ColliderWorldCenter(*cat).value(), (Vec2{1, 2}));
    // A world sprite has no interface rectangle and a button no collider, so each question is
    // answered with an empty optional.
    EXPECT_FALSE(SceneInspector(world).ScreenRect(*cat).has_value());
    EXPECT_FALSE(SceneInspector(world).ColliderWorldCenter(button->Object()).has_value());
}

}  // namespace
}  // namespace engine::test
