/*
 * Checks at several screen sizes that the controls of the heads-up display and the back button lie
 * wholly on screen and can be tapped. Each case builds the interface in a scene from the shipped
 * layouts, runs past the start-up cover, and then asks a SceneInspector for each control's
 * rectangle and reachability.
 */
#include "game/scene/InterfaceBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/automation/Harness.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "game/ui/UIGeneral.h"
#include "support/ShippedLayouts.h"

namespace catnook {
namespace {

struct Screen {
    int width;
    int height;
};

class InterfaceLayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(InterfaceLayoutTest, EveryHudControlIsOnScreenAndTappable) {
    engine::Harness harness(engine::Harness::Pixels::None, GetParam().width, GetParam().height);
    harness.LoadArt(std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR) / "art");
    const WindowLayouts layouts = testing_support::ShippedLayouts(harness.Sprites());
    // Filled in by the scene's builder, so it may be used only after Load("Frame") has run.
    UI* ui = nullptr;
    harness.AddScene("Frame", [&ui, &layouts](engine::SceneLoad& load) {
        ui = &BuildInterface(load.GetWorld(), layouts);
        ui->OnStart(AreaType::Main);
        ui->general->Object().SetActive(true);
        // The bento button and the navigation bar are switched on first, so that the controls
        // listed below are there to be measured.
        ui->general->isCanShowBento = true;
        ui->general->ControlNavigationBar(true);
        ui->Open(AreaType::Main);
    });
    engine::World& world = harness.Load("Frame");
    harness.Advance(0.25);  // the laid-out popups are put away
    ui->FadeOnStart();
    harness.Advance(0.35);
    const engine::SceneInspector inspector(world);
    for (const char* name : {"menuBtn", "catFoodFloorBtn", "bentoBtn", "moreLoveBtn", "heartCounter", "backBtn"}) {
        SCOPED_TRACE(name);
        engine::GameObject* o = harness.Find(name);
        ASSERT_NE(o, nullptr);
        const auto rect = inspector.ScreenRect(*o);
        ASSERT_TRUE(rect);
        // The edges count as on screen: at a width of 1280, a control whose x + w is exactly 1280
        // passes.
        EXPECT_GE(rect->x, 0);
        EXPECT_GE(rect->y, 0);
        EXPECT_LE(rect->x + rect->w, GetParam().width);
        EXPECT_LE(rect->y + rect->h, GetParam().height);
        // A name in the list without a Selectable is only measured, since it takes no taps.
        if (o->GetComponent<engine::ui::Selectable>()) {
            EXPECT_TRUE(inspector.IsTapReachable(*o));
        }
    }
}

// The width to height ratios are 16:9, 2:1 and 4:3, then 16:9 again at twice the size of the
// first.
INSTANTIATE_TEST_SUITE_P(Screens, InterfaceLayoutTest,
                         ::testing::Values(Screen{1280, 720}, Screen{1440, 720}, Screen{960, 720}, Screen{2560, 1440}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace catnook
