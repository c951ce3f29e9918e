/*
 * Tests the window that sells areas for hearts. Open offers one area with a callback, and a tap on
 * the buy button either takes the price, unlocks the area, runs the callback and hides the window,
 * or just clicks when the hearts fall short. The cases run for each area that has a price, and the
 * plain tests cover refused areas, closing and buying before an offer.
 */
#include "game/ui/UIUnlockArea.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/InterfaceFixture.h"

namespace catnook {
namespace {

struct Offer {
    AreaType area;
    int price;
    const char* picture;
};

class UnlockAreaTest : public testing_support::InterfaceFixture, public ::testing::WithParamInterface<Offer> {
protected:
    UnlockAreaTest() { game.game().InitData(); }
    UIUnlockArea& window() { return *ui->unlockArea; }
    // The enum value is the index into Areas(), so that list has to keep the order of the enum.
    AreaState State(AreaType a) { return game.game().Areas()[static_cast<size_t>(a)].state; }
    void Open(AreaType a) {
        window().OnShow(a, [this] { calls.push_back("callBack"); });
    }
};

TEST_P(UnlockAreaTest, ShowsThePriceAndPictureOfTheArea) {
    Open(GetParam().area);
    EXPECT_TRUE(window().Object().ActiveSelf());
    EXPECT_TRUE(window().buyBtn->Object().ActiveSelf());
    EXPECT_FALSE(window().comingSoonGo->ActiveSelf());
    EXPECT_EQ(window().priceTxt->GetText(), std::to_string(GetParam().price));
    EXPECT_EQ(window().areaIm->Sprite(), harness.Sprites().Find(GetParam().picture));
    EXPECT_EQ(UIUnlockArea::Price(GetParam().area), GetParam().price);
}

TEST_P(UnlockAreaTest, ExactlyThePriceBuysTheAreaAndLeavesNothing) {
    // PlayerHeart with an argument sets the total, and without one reads it. A total equal to the
    // price must do: 3000 hearts buy the garden and leave 0.
    game.game().PlayerHeart(GetParam().price);
    Open(GetParam().area);
    harness.Tap("buyBtn");
    EXPECT_EQ(game.game().PlayerHeart(), 0);
    EXPECT_EQ(State(GetParam().area), AreaState::Unlock);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Reward", "callBack"}));
    EXPECT_FALSE(window().Object().ActiveSelf());
}

TEST_P(UnlockAreaTest, OneHeartLessOnlyClicks) {
    // One below the price, 2999 for the garden, is the largest total that must be refused.
    // Together with the exact price this pins the comparison.
    game.game().PlayerHeart(GetParam().price - 1);
    Open(GetParam().area);
    harness.Tap("buyBtn");
    EXPECT_EQ(game.game().PlayerHeart(), GetParam().price - 1);
    EXPECT_EQ(State(GetParam().area), AreaState::Lock);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Click"}));
    EXPECT_TRUE(window().Object().ActiveSelf()) << "the window stays";
}

INSTANTIATE_TEST_SUITE_P(Areas, UnlockAreaTest,
                         ::testing::Values(Offer{AreaType::Garden, 3000, "ui/icons/area_garden"},
                                           Offer{AreaType::Rooftop, 4000, "ui/icons/area_rooftop"},
                                           Offer{AreaType::Bedroom, 3500, "ui/icons/area_bedroom"}),
                         [](const auto& info) { return testing_support::AreaName(info.param.area); });

using UnlockAreaErrorTest = UnlockAreaTest;

// The alias gives these tests a suite of their own on the same fixture. They run without a
// parameter, so they must not call GetParam().
TEST_F(UnlockAreaErrorTest, AreasThatAreNotForSaleAreRefused) {
    for (AreaType a : {AreaType::Main, AreaType::FoodFloor, static_cast<AreaType>(7)}) {
        try {
            Open(a);
            // Records the failure and lets the loop go on to the next area.
            ADD_FAILURE() << "no error for area " << static_cast<int>(a);
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "type");
        }
    }
    EXPECT_FALSE(window().Object().ActiveSelf());
}

TEST_F(UnlockAreaErrorTest, TheCloseButtonHidesTheWindowAndBuysNothing) {
    game.game().PlayerHeart(5000);
    Open(AreaType::Garden);
    harness.Tap("closeBtn");
    EXPECT_FALSE(window().Object().ActiveSelf());
    EXPECT_EQ(game.game().PlayerHeart(), 5000);
    EXPECT_EQ(State(AreaType::Garden), AreaState::Lock);
}

TEST_F(UnlockAreaErrorTest, NothingIsSoldBeforeAnAreaIsOffered) {
    // 5000 is above the highest price, 4000, so a lack of hearts can't be why nothing is sold.
    game.game().PlayerHeart(5000);
    window().BuyArea();
    EXPECT_EQ(game.game().PlayerHeart(), 5000);
    EXPECT_EQ(State(AreaType::Garden), AreaState::Lock);
}

}  // namespace
}  // namespace catnook
