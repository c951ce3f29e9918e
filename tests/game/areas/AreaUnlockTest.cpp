/*
 * Checks buying an area with hearts: the price table, the payment, the change from locked to
 * unlocked, and the cases where nothing may change. Each test gets a freshly initialised game,
 * sets the heart balance, calls BuyArea and then reads back both the balance and the area state.
 * Reading both matters, because a purchase has to change the two together or leave both alone.
 */
#include "game/areas/AreaUnlock.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TestGame.h"

namespace catnook {
namespace {

struct Offer {
    AreaType area;
    int price;
    int picture;
};
constexpr Offer kOffers[] = {
    {AreaType::Garden, 3000, 0},
    {AreaType::Rooftop, 4000, 1},
    {AreaType::Bedroom, 3500, 2},
};

class AreaUnlockTest : public ::testing::Test {
protected:
    AreaUnlockTest() { game.Init(); }
    AreaState StateOf(AreaType area) const { return game.Areas()[static_cast<size_t>(area)].state; }

    // Must be declared before game, which is a reference obtained from it during initialisation.
    testing_support::TestGame t;
    GameManager& game = t.game();
};

TEST_F(AreaUnlockTest, PricesAndPicturesByArea) {
    for (const auto& offer : kOffers) {
        EXPECT_EQ(AreaUnlock::Price(offer.area), offer.price);
        EXPECT_EQ(AreaUnlock::PictureIndex(offer.area), offer.picture);
    }
}

TEST_F(AreaUnlockTest, ExactlyThePriceUnlocksAndLeavesNoHearts) {
    for (const auto& offer : kOffers) {
        SCOPED_TRACE(static_cast<int>(offer.area));
        ASSERT_EQ(StateOf(offer.area), AreaState::Lock);
        // With an argument this sets the balance; without one it reads it. Setting it anew per
        // area keeps the loop rounds independent.
        game.PlayerHeart(offer.price);
        EXPECT_TRUE(AreaUnlock::BuyArea(game, offer.area));
        EXPECT_EQ(game.PlayerHeart(), 0);
        EXPECT_EQ(StateOf(offer.area), AreaState::Unlock);
    }
}

TEST_F(AreaUnlockTest, OneHeartLessChangesNothing) {
    for (const auto& offer : kOffers) {
        SCOPED_TRACE(static_cast<int>(offer.area));
        // One below the price, for example 2999 for the garden, pins the comparison at the exact
        // boundary.
        game.PlayerHeart(offer.price - 1);
        EXPECT_FALSE(AreaUnlock::BuyArea(game, offer.area));
        EXPECT_EQ(game.PlayerHeart(), offer.price - 1);
        EXPECT_EQ(StateOf(offer.area), AreaState::Lock);
    }
}

TEST_F(AreaUnlockTest, TheHeartCounterHearsOfThePayment) {
    std::vector<int> shown;
    game.hooks().updateLove = [&](int hearts) { shown.push_back(hearts); };
    game.PlayerHeart(5000);
    AreaUnlock::BuyArea(game, AreaType::Bedroom);
    // The hook is installed before the balance is set, so earlier entries may be in the list. The
    // last one must be the balance after payment: 5000 - 3500 = 1500.
    EXPECT_EQ(shown.back(), 1500);
}

TEST_F(AreaUnlockTest, AreasOpenFromTheStartAreNotForSale) {
    game.PlayerHeart(100000);
    for (AreaType area : {AreaType::Main, AreaType::FoodFloor, static_cast<AreaType>(7)}) {
        // Caught by hand because the message is checked as well as the exception type.
        try {
            AreaUnlock::BuyArea(game, area);
            ADD_FAILURE() << "no error for area " << static_cast<int>(area);
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "type");
        }
        EXPECT_THROW(AreaUnlock::Price(area), std::out_of_range);
    }
    EXPECT_EQ(game.PlayerHeart(), 100000);
}

TEST_F(AreaUnlockTest, ASaveWithoutTheAreaEntryBuysNothing) {
    // Areas is indexed by the area's enum value, so cutting it to two entries leaves none for the
    // rooftop. The hearts cover the price, so the refusal comes from the missing entry, and it
    // must come before any payment.
    game.Areas().resize(2);
    game.PlayerHeart(4000);
    EXPECT_FALSE(AreaUnlock::BuyArea(game, AreaType::Rooftop));
    EXPECT_EQ(game.PlayerHeart(), 4000);
}

}  // namespace
}  // namespace catnook
