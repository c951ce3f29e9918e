/*
 * Checks how an upright scene is shown in a landscape window: first the rectangle arithmetic
 * alone, then a whole app drawn offscreen. The fixture registers a portrait scene whose blue
 * background fills its canvas, so a pixel's colour tells whether it belongs to the scene or to the
 * padding. Taps travel the other way, from window pixels into the frame's own, and the click count
 * shows whether they reached the button. A scene exists only once a test has loaded it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/automation/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct FrameCase {
    int width, height;
    ScreenOrientation orientation;
    PixelRect frame;
};

TEST(ScreenFrame, AnUprightSceneGetsA916FrameOfTheOutputsHeightCentredElseTheWholeOutput) {
    // Width is height * 9 / 16, rounded: 720 gives 405, and 1080 gives 607.5, so 608. The left
    // edge is half of what remains, rounded down: (1280 - 405) / 2 = 437.5, so 437.
    const std::vector<FrameCase> cases{
        {1280, 720, ScreenOrientation::Landscape, {0, 0, 1280, 720}},
        {1280, 720, ScreenOrientation::Portrait, {437, 0, 405, 720}},
        {1920, 1080, ScreenOrientation::Portrait, {656, 0, 608, 1080}},
        // Already upright or narrower: nothing to frame.
        {720, 1280, ScreenOrientation::Portrait, {0, 0, 720, 1280}},
        {600, 1200, ScreenOrientation::Portrait, {0, 0, 600, 1200}},
    };
    for (const FrameCase& c : cases) {
        const PixelRect got = App::ScreenFrame(c.width, c.height, c.orientation);
        EXPECT_EQ(got, c.frame) << c.width << "x" << c.height << ": " << got.x << "," << got.y << " " << got.w << "x"
                                << got.h;
    }
}

// An upright scene in a landscape window: a canvas laid out on 720x1280,
// all blue, with a button in its middle.
class UprightSceneTest : public ::testing::Test {
protected:
    // Small, to keep drawing quick to check by hand: 180 * 9 / 16 = 101.25 gives a frame 101 wide,
    // starting at (320 - 101) / 2, so 109.
    static constexpr int kWidth = 320, kHeight = 180;

    UprightSceneTest() {
        harness.AddScene("Upright", [this](SceneLoad& load) {
            World& world = load.GetWorld();
            world.SetOrientation(ScreenOrientation::Portrait);
            world.Canvas().SetReferenceSize({720, 1280});
            GameObject* back = world.CreateUiObject("back");
            back->Rect()->SetAnchors(ui::Anchor::Stretch);
            // With stretched anchors, a zero delta means exactly the canvas's size, so the blue
            // reaches each edge of the frame.
            back->Rect()->SetSizeDelta({0, 0});
            back->AddComponent<ui::Image>()->SetColor(Color::Hex(0x3366CC));
            GameObject* button = world.CreateUiObject("okBtn");
            button->Rect()->SetSize({200, 200});
            button->AddComponent<ui::Image>();
            button->AddComponent<ui::Button>()->AddListener([this] { ++clicks; });
        });
    }

    Harness harness{Harness::Pixels::Offscreen, kWidth, kHeight};
    int clicks = 0;
};

TEST_F(UprightSceneTest, TheSceneSeesOnlyItsFrameAndTheWindowIsPaddedBesideIt) {
    World& world = harness.Load("Upright");
    const PixelRect frame = harness.GetApp().ScreenFrame();
    EXPECT_EQ(frame, (PixelRect{109, 0, 101, 180}));
    EXPECT_EQ(world.Canvas().ScreenWidth(), 101);
    EXPECT_EQ(world.Camera().ViewportWidth(), 101);
    // The canvas keeps its upright reference: 720 wide, a little taller than 1280.
    EXPECT_NEAR(world.Canvas().Size().x, 720, 0.5f);

    const Image shot = harness.Do().Capture();
    // Four bytes a pixel, row after row; index 0 is red and 2 is blue.
    auto pixel = [&](int x, int y) { return &shot.rgba[(y * kWidth + x) * 4]; };
    // The frame covers columns 109 to 209, so 112 and 206 lie just inside its two edges.
    EXPECT_EQ(pixel(112, 90)[2], 0xCC) << "the scene fills its frame";
    EXPECT_EQ(pixel(206, 10)[2], 0xCC);
    const Color padding = App::kFramePadding;
    // Columns 100 and 215 lie just outside the frame, 5 and 315 near the window's own edges. The
    // tolerance of 1 allows for rounding the colour to bytes.
    for (int x : {5, 100, 215, 315}) {
        EXPECT_NEAR(pixel(x, 90)[0], padding.r * 255, 1) << x;
        EXPECT_NEAR(pixel(x, 90)[2], padding.b * 255, 1) << x;
    }
}

TEST_F(UprightSceneTest, PointerPositionsAreMappedIntoTheFrame) {
    harness.Load("Upright");
    // Named and screen taps are in the scene's own pixels.
    harness.Tap("okBtn");
    // The middle of the 101x180 frame, where the button is; no window offset is added here.
    harness.Do().TapScreen({50, 90});
    EXPECT_EQ(clicks, 2);
    // The window's pointer, in window pixels: the frame's middle is the window's.
    App& app = harness.GetApp();
    app.StepFrame(1.0f / 60, [](Input& input) { input.PointerDown({160, 90}); });
    EXPECT_NEAR(app.GetInput().Pointer().position.x, 160 - 109, 0.01f);
    // A click needs the press and the release, so the count is checked only after this step.
    app.StepFrame(1.0f / 60, [](Input& input) { input.PointerUp({160, 90}); });
    EXPECT_EQ(clicks, 3);
    // Beside the frame nothing of the scene is hit.
    app.StepFrame(1.0f / 60, [](Input& input) { input.PointerDown({20, 90}); });
    // Window x 20 is 89 pixels left of the frame, so the count stays at 3.
    app.StepFrame(1.0f / 60, [](Input& input) { input.PointerUp({20, 90}); });
    EXPECT_EQ(clicks, 3);
}

TEST_F(UprightSceneTest, BackToLandscapeTheSceneHasTheWholeWindowAgain) {
    World& world = harness.Load("Upright");
    world.SetOrientation(ScreenOrientation::Landscape);
    world.Canvas().SetReferenceSize({1280, 720});
    // Runs a frame under the new orientation before the frame and canvas are read.
    harness.Frames(1);
    EXPECT_EQ(harness.GetApp().ScreenFrame(), (PixelRect{0, 0, kWidth, kHeight}));
    EXPECT_EQ(world.Canvas().ScreenWidth(), kWidth);
    const Image shot = harness.Do().Capture();
    // Column 5 is padding while the scene is upright; now the background covers it.
    EXPECT_EQ(shot.rgba[(90 * kWidth + 5) * 4 + 2], 0xCC);
}

}  // namespace
}  // namespace engine
