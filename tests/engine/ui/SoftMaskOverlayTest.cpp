/*
 * Checks the dimming cover with a see-through spot that points the player at one control. The
 * first test paints a mask straight into an image and samples its alpha. The next builds the cover
 * in a scene, puts the hole over a corner control at several screen shapes, and compares the
 * low-resolution mask with the control's place in screen pixels. The last one covers the input
 * side of such a guide, where the interface is switched off except for one part.
 */
#include <cmath>

#include "engine/render/SoftMask.h"
#include "engine/scene/SceneInspector.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMaskOverlay.h"

namespace engine::test {
namespace {

// Pixels are stored row by row, four bytes each with alpha last: (0, 1) in a 40-wide image is byte
// 163. The point has to lie inside the image.
uint8_t AlphaAt(const Image& image, int x, int y) {
    return image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + 3];
}

TEST(SoftMaskTest, TheHoleIsClearItsEdgeFadesAndTheRestIsCovered) {
    // Starts without pixel data; the painting has to allocate it before the samples below can be
    // read.
    Image mask{40, 20, {}};
    // The hole spans x 10..30 and y 5..15, so its centre is (20, 10).
    PaintSoftMask(mask, {0.2f, 0.1f, 0.1f, 1.0f}, {10, 5, 20, 10}, 4);
    EXPECT_EQ(AlphaAt(mask, 20, 10), 0);    // the oval's centre
    EXPECT_EQ(AlphaAt(mask, 0, 0), 255);    // a corner
    EXPECT_EQ(AlphaAt(mask, 39, 19), 255);
    // Along the middle row the cover comes back gradually across the edge (x = 30).
    const uint8_t inside = AlphaAt(mask, 28, 10), edge = AlphaAt(mask, 30, 10), outside = AlphaAt(mask, 32, 10);
    EXPECT_LT(inside, edge);
    EXPECT_LT(edge, outside);
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);

    // Painted over the same image, so clear pixels from the first hole must not survive.
    PaintSoftMask(mask, {0.2f, 0.1f, 0.1f, 1.0f}, {}, 4);
    EXPECT_EQ(AlphaAt(mask, 20, 10), 255) << "no hole covers everything";
}

struct ScreenCase {
    const char* name;
    int width, height;
};

// Each case runs the whole test at one screen size.
class SoftMaskOverlayTest : public SceneFixture, public ::testing::WithParamInterface<ScreenCase> {};

// The overlay covers the canvas; the hole is a spotlight object placed on a
// control in the top-right corner, as a guide would place it.
TEST_P(SoftMaskOverlayTest, TheHoleFollowsItsControlAtEveryScreenShape) {
    const ScreenCase screen = GetParam();
    // The size is set before the scene is built, so the control is laid out against the right
    // corner.
    world.SetScreenSize(screen.width, screen.height);

    GameObject* control = world.CreateUiObject("control");
    control->Rect()->SetAnchors(ui::Anchor::TopRight, true);
    control->Rect()->SetSize({120, 120});
    // Forty units in from the right and from the top.
    control->SetLocalPosition({-40, -40});
    control->AddComponent<ui::Image>(boxSprite);
    control->AddComponent<ui::Button>();

    GameObject* cover = world.CreateUiObject("cover");
    cover->Rect()->SetAnchors(ui::Anchor::Stretch);
    cover->Rect()->SetSizeDelta({0, 0});
    cover->AddComponent<ui::Image>()->SetRaycastTarget(false);
    auto* overlay = cover->AddComponent<ui::SoftMaskOverlay>(sprites, "test/cover");
    GameObject* hole = world.CreateUiObject("hole", cover);
    hole->Rect()->SetSize({200, 200});
    overlay->hole = hole;
    // A first frame with the hole in the scene, before positions are measured.
    Step();

    // On the control's centre, whatever the screen.
    const SceneInspector inspector(world);
    const Rect controlPx = *inspector.ScreenRect(*control);
    const Vec2 centre = controlPx.Center();
    // Takes the control's centre to world space and from there into the cover's own space, as the
    // hole is the cover's child.
    const Vec2 local = cover->WorldMatrix().Inverse().Apply(control->WorldMatrix().Apply(control->Rect()->LocalRect().Center()));
    // A local position counts from the anchor, so the anchor's own place is taken off.
    hole->SetLocalPosition(local - hole->Rect()->AnchorReference());
    // The uneven scale makes the 200x200 hole 160 by 110 units, so swapped width and height would
    // be noticed.
    hole->SetLocalScale({0.8f, 0.55f});
    Step();

    const Image& mask = overlay->Mask();
    const float step = static_cast<float>(overlay->downscale);
    // One mask pixel stands for `step` screen pixels. Rounding up keeps the last, partly used
    // column and row covered.
    EXPECT_EQ(mask.width, static_cast<int>(std::ceil(screen.width / step)));
    EXPECT_EQ(mask.height, static_cast<int>(std::ceil(screen.height / step)));
    const Rect holePx = overlay->HoleInMask();
    // Multiplying by `step` takes the mask position back to screen pixels, where it may be off by
    // one.
    EXPECT_NEAR(holePx.Center().x * step, centre.x, 1.0f);
    EXPECT_NEAR(holePx.Center().y * step, centre.y, 1.0f);
    // Its size follows the spotlight's scale in canvas units, whatever the pixels.
    const float canvasScale = world.Canvas().Scale();
    EXPECT_NEAR(holePx.w * step, 200 * 0.8f * canvasScale, 1.0f);
    EXPECT_NEAR(holePx.h * step, 200 * 0.55f * canvasScale, 1.0f);
    EXPECT_EQ(AlphaAt(mask, static_cast<int>(centre.x / step), static_cast<int>(centre.y / step)), 0);
    // The bottom-left corner, far from the control at the top right.
    EXPECT_EQ(AlphaAt(mask, 0, mask.height - 1), 255);
    // The control was created first, so the cover is child 1. Its image has to show the sprite
    // registered under the overlay's name.
    EXPECT_EQ(world.Canvas().Root().Child(1)->GetComponent<ui::Image>()->Sprite(), sprites.Find("test/cover"));

    // Hidden, the hole closes.
    hole->SetActive(false);
    Step();
    EXPECT_EQ(AlphaAt(mask, static_cast<int>(centre.x / step), static_cast<int>(centre.y / step)), 255);
}

// The height is 720 in each case; only the width changes, and with it the place of the right-hand
// corner.
INSTANTIATE_TEST_SUITE_P(Shapes, SoftMaskOverlayTest,
                         ::testing::Values(ScreenCase{"Wide16x9", 1280, 720}, ScreenCase{"Phone19x9", 1560, 720},
                                           ScreenCase{"Tablet4x3", 960, 720}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneFixture, AKeptOnPartTakesTapsWhileTheRestOfTheInterfaceIsOff) {
    auto makeButton = [&](const char* name, GameObject* parent, Vec2 at) {
        GameObject* o = world.CreateUiObject(name, parent);
        o->Rect()->SetSize({100, 100});
        o->SetLocalPosition(at);
        o->AddComponent<ui::Image>(boxSprite);
        return o->AddComponent<ui::Button>();
    };
    int ordinary = 0, guide = 0;
    makeButton("ordinary", nullptr, {-200, 0})->AddListener([&] { ++ordinary; });
    GameObject* panel = world.CreateUiObject("panel");
    makeButton("guide", panel, {200, 0})->AddListener([&] { ++guide; });
    // The frame lays the buttons out before their screen rectangles are read.
    Step();
    const SceneInspector inspector(world);
    const Vec2 ordinaryAt = inspector.ScreenRect(*world.Canvas().Root().Child(0))->Center();
    const Vec2 guideAt = inspector.ScreenRect(*panel->Child(0))->Center();

    auto& tester = world.Canvas().HitTester();
    tester.SetEnabled(false);
    // The exception is set on the panel, and the button inside it has to benefit from it.
    tester.SetKeptOn(panel);
    input.PointerDown(ordinaryAt);
    // Down and up arrive in the same frame and still have to count as a tap where taps are let
    // through.
    input.PointerUp(ordinaryAt);
    Step();
    input.PointerDown(guideAt);
    input.PointerUp(guideAt);
    Step();
    EXPECT_EQ(ordinary, 0);
    EXPECT_EQ(guide, 1);

    // Once the part goes, nothing of the interface takes taps while it is off.
    world.Destroy(panel);
    Step();
    // The tester has to let go of the destroyed panel and not keep a dangling pointer to it.
    EXPECT_EQ(tester.KeptOn(), nullptr);
}

}  // namespace
}  // namespace engine::test
