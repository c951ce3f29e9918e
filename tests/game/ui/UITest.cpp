/*
 * Tests the white flash that covers an area switch, the way the interface leaves and returns
 * around a minigame, and a fresh start after a scene reload. A flash fades in, switches the area
 * and runs the callback at full white, holds, then fades out and hides. The fixture's log, calls,
 * records these steps in order, so the tests compare whole sequences as well as the flash's alpha.
 */
#include "game/ui/UI.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/World.h"
#include "game/menus/UIMoreLoves.h"
#include "game/ui/InterfaceFixture.h"
#include "game/ui/UIEditMode.h"

namespace catnook {
namespace {

using FlashTest = testing_support::InterfaceFixture;

struct FlashOrder {
    const char* form;
    // A plain function pointer is enough, as the lambdas in the list below capture nothing. It
    // lets one test body run both forms of the flash.
    void (*play)(UI&, AreaType, std::function<void()>);
    std::vector<std::string> order;
};

class FlashOrderTest : public testing_support::InterfaceFixture,
                       public ::testing::WithParamInterface<FlashOrder> {};

TEST_P(FlashOrderTest, SwitchesAndCallsBackAtFullWhiteInItsOrder) {
    GetParam().play(*ui, AreaType::Garden, [this] {
        calls.push_back("callBack");
        // Checked inside the callback because by the next look from outside the alpha could have
        // changed without notice.
        EXPECT_FLOAT_EQ(FlashAlpha(), 1.0f) << "the house must be hidden";
    });
    EXPECT_TRUE(FlashShown());
    EXPECT_TRUE(calls.empty()) << "nothing happens before the white";
    harness.Advance(0.05);
    EXPECT_TRUE(calls.empty());
    harness.Advance(0.1);
    EXPECT_EQ(calls, GetParam().order);
    EXPECT_TRUE(ui->areaScreens[static_cast<size_t>(AreaType::Garden)]->ActiveSelf());
    EXPECT_FALSE(ui->areaScreens[static_cast<size_t>(AreaType::Main)]->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FlashOrderTest,
    ::testing::Values(
        FlashOrder{"PlayFlash", [](UI& u, AreaType a, std::function<void()> c) { u.PlayFlash(a, std::move(c)); },
                   {"SetController Garden", "callBack"}},
        FlashOrder{"PlayFlash2", [](UI& u, AreaType a, std::function<void()> c) { u.PlayFlash2(a, std::move(c)); },
                   {"callBack", "SetController Garden"}}),
    [](const auto& info) { return std::string(info.param.form); });

TEST_F(FlashTest, HoldsTheWhiteThenFadesOutAndHides) {
    ui->PlayFlash();
    // The white is reached at 0.1 s and held until 0.4 s, so 0.35 s lies inside the hold. The next
    // look, at 0.7 s, lies in the fade-out. The last advance brings the total to timeFlash + 0.4
    // s, by when the flash must be hidden.
    harness.Advance(0.1 + 0.25);
    EXPECT_FLOAT_EQ(FlashAlpha(), 1.0f) << "held for 0.3 s";
    harness.Advance(0.1 + 0.25);
    EXPECT_GT(FlashAlpha(), 0.0f);
    EXPECT_LT(FlashAlpha(), 1.0f);
    harness.Advance(ui->timeFlash - 0.1 - 0.25 + 0.05);
    EXPECT_FALSE(FlashShown());
    EXPECT_FLOAT_EQ(FlashAlpha(), 0.0f);
}

TEST_F(FlashTest, AFlashOverARunningOneLosesNoAreaSwitch) {
    ui->PlayFlash(AreaType::FoodFloor, [this] { calls.push_back("first"); });
    // At 0.05 s the first flash is not yet white, so its switch and callback are still pending
    // when the second starts. They must run once, and before those of the second.
    harness.Advance(0.05);
    ui->PlayFlash(AreaType::Main, [this] { calls.push_back("second"); });
    harness.Advance(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetController FoodFloor", "first", "SetController Main", "second"}));
    EXPECT_FALSE(FlashShown());
}

TEST_F(FlashTest, RunsOnWhenGameTimeIsStopped) {
    // With a time scale of 0 game time stands still, so the flash has to run on unscaled time to
    // end.
    harness.GetWorld().Time().SetTimeScale(0);
    ui->PlayFlash(AreaType::Garden);
    harness.Advance(ui->timeFlash + 0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetController Garden"}));
    EXPECT_FALSE(FlashShown()) << "a stopped game must not stay white";
}

TEST_F(FlashTest, RefusesAnAreaOutsideTheList) {
    EXPECT_THROW(ui->PlayFlash(static_cast<AreaType>(5)), std::out_of_range);
    EXPECT_THROW(ui->PlayFlash2(static_cast<AreaType>(-1)), std::out_of_range);
    EXPECT_THROW(ui->Open(static_cast<AreaType>(9)), std::out_of_range);
    // EXPECT_THROW drops the exception, so the call is made again here to read its text, which
    // names the bad argument.
    try {
        ui->PlayFlash(static_cast<AreaType>(5));
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "areaType");
    }
    EXPECT_FALSE(FlashShown()) << "a refused flash does not start";
    EXPECT_TRUE(calls.empty());
}

TEST(FlashSettingsTest, AFlashNoLongerThanItsFadeInIsRefused) {
    // The fade-in takes 0.1 s, so a total of exactly 0.1 s leaves no time to fade out and is
    // refused as well.
    EXPECT_THROW(UI(0.1f), std::invalid_argument);
    EXPECT_THROW(UI(-1.0f), std::invalid_argument);
    EXPECT_NO_THROW(UI(0.2f));
}

TEST_F(FlashTest, AMinigameTakesTheInterfaceAwayAndComesBackBehindAFlash) {
    ui->OnShowMiniGame();
    EXPECT_EQ(calls, (std::vector<std::string>{"HiddenMap", "HiddenHuman"}));
    EXPECT_FALSE(ui->Object().ActiveSelf());

    calls.clear();
    ui->OnCloseMiniGame();
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayHomeMusic", "ShowMap", "OnShowHuman", "HideBanner"}));
    EXPECT_TRUE(ui->Object().ActiveSelf());
    EXPECT_TRUE(FlashShown());
    harness.Advance(ui->timeFlash + 0.5);
    EXPECT_FALSE(FlashShown());
}

TEST_F(FlashTest, TheFlashKeepsTapsFromTheHouse) {
    ui->PlayFlash();
    harness.Advance(0.15);
    harness.Do().TapScreen({640, 360});
    EXPECT_TRUE(TapStayedInInterface());
}

using InterfaceReloadTest = testing_support::InterfaceFixture;

TEST_F(InterfaceReloadTest, ASecondLoadOfTheSceneStartsWithNothingOfTheFirst) {
    // Leaves edit mode on, a callback registered and a window open, so that leftovers would show
    // after the reload. The reference ends with the first scene and is not used after the load.
    UIEditMode& firstBar = *popup().editMode;
    firstBar.ShowFromShop(0, 0);
    firstBar.onPutComplete.push_back([] {});
    popup().moreLoves->OnShow();
    ASSERT_TRUE(ui->isOnShowUI);
    // Kept for its address alone: the object it points to belongs to the scene that the load
    // replaces.
    const UI* first = ui;

    harness.Load("Frame");

    ASSERT_NE(ui, first);
    EXPECT_EQ(UI::ins, ui);
    EXPECT_FALSE(ui->isOnShowUI);
    ASSERT_NE(UIEditMode::ins, nullptr);
    EXPECT_EQ(UIEditMode::ins, popup().editMode);
    EXPECT_FALSE(UIEditMode::ins->isOnEditMode);
    EXPECT_FALSE(UIEditMode::ins->isEditFromShop);
    EXPECT_TRUE(UIEditMode::ins->onPutComplete.empty());
    ASSERT_NE(UIMoreLoves::ins, nullptr);
    EXPECT_FALSE(UIMoreLoves::ins->isOnShow);
}

}  // namespace
}  // namespace catnook
