/*
 * Checks where the back buttons of the three area screens lead and when the food floor's button
 * must do nothing. The tests that press a button first open its area, then let time run and
 * compare `calls`, into which the fixture's onOpen listener writes "SetController" and the area's
 * name. `calls` is emptied just before the press, so the opening itself does not count.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/ui/InterfaceFixture.h"
#include "game/menus/UIMoreLoves.h"

namespace catnook {
namespace {

class AreaBackButtonsTest : public testing_support::InterfaceFixture {
protected:
    // Shows the area's screen and taps its back button.
    void Back(AreaType from) {
        ui->Open(from);
        harness.Frames(1);  // the screen's first frame binds its button
        calls.clear();
        harness.Tap("backBtn");
        harness.Advance(ui->timeFlash + 0.5);  // the whole flash
    }
    engine::ui::Button& FoodFloorBackButton() {
        return *ui->areaScreens[static_cast<size_t>(AreaType::FoodFloor)]
                    ->Find("backBtn")
                    ->GetComponent<engine::ui::Button>();
    }
};

TEST_F(AreaBackButtonsTest, EachScreenGoesBackToItsArea) {
    Back(AreaType::Main);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetController FoodFloor"}));
    Back(AreaType::Garden);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetController Main"}));
    // Only this screen's button adds a click sound, and the sound comes before the area change, so
    // the order of the expected list matters.
    Back(AreaType::FoodFloor);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Click", "SetController Main"}));
}

TEST_F(AreaBackButtonsTest, OpenShowsOnlyTheCurrentAreasScreen) {
    ui->Open(AreaType::FoodFloor);
    EXPECT_TRUE(ui->areaScreens[static_cast<size_t>(AreaType::FoodFloor)]->ActiveSelf());
    EXPECT_FALSE(ui->areaScreens[static_cast<size_t>(AreaType::Main)]->ActiveSelf());
    EXPECT_FALSE(ui->areaScreens[static_cast<size_t>(AreaType::Garden)]->ActiveSelf());
    // The food floor's screen must go away although no other takes its place, and the area change
    // is still announced.
    ui->Open(AreaType::Bedroom);  // an area without a screen of its own
    EXPECT_FALSE(ui->areaScreens[static_cast<size_t>(AreaType::FoodFloor)]->ActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"SetController FoodFloor", "SetController Bedroom"}));
}

struct Busy {
    const char* why;
    // A plain function pointer, so an entry's lambda cannot capture and reaches the game and the
    // interface through these two arguments.
    void (*make)(testing_support::TestGame&, UI&);
};

class FoodFloorBackWhileBusyTest : public AreaBackButtonsTest, public ::testing::WithParamInterface<Busy> {};

TEST_P(FoodFloorBackWhileBusyTest, StaysOnTheFoodFloor) {
    ui->Open(AreaType::FoodFloor);
    harness.Frames(1);
    GetParam().make(game, *ui);
    // Making the game busy may write calls of its own; only those the press causes count here.
    calls.clear();
    // Pressed directly: a window over the button would take a tap before it.
    FoodFloorBackButton().Click();
    // An empty list after this time means the press neither played its click nor opened an area;
    // in EachScreenGoesBackToItsArea the same button does both.
    harness.Advance(0.5);
    EXPECT_TRUE(calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, FoodFloorBackWhileBusyTest,
    ::testing::Values(Busy{"Tutorial", [](testing_support::TestGame& g, UI&) { g.game().IsOnTutorial = true; }},
                      Busy{"CatFoodPopup",
                           [](testing_support::TestGame&, UI& u) {
                               UIPopup::As<UICatFoodPopup>(u.popup->catFoodPop)->OnShow(0);
                               u.isOnShowUI = false;  // the popup alone must be enough
                           }},
                      Busy{"BlockingWindow", [](testing_support::TestGame&, UI& u) { u.popup->moreLoves->OnShow(); }}),
    [](const auto& info) { return std::string(info.param.why); });

}  // namespace
}  // namespace catnook
