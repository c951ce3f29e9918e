/*
 * Tests the shop's first page, from which the player picks an area's shop, the lounge shop or the
 * cat boxes. Areas are locked or unlocked in the player's state first, then the page is shown,
 * because OnShow is what applies the locks. Taps follow after a short clock step, and the tests
 * check which window ends up visible and whether the HUD is shown.
 */
#include "game/shop/UIShoppingTab.h"

#include <gtest/gtest.h>

#include "game/shop/ShopFixture.h"

namespace catnook {
namespace {

using ShoppingTabTest = testing_support::ShopFixture;

// The name becomes the suffix of the generated test, so it has to be unique and made of letters,
// digits or underscores.
struct LockCase {
    const char* name;
    std::vector<AreaType> unlocked;
};

class ShoppingTabLockTest : public ShoppingTabTest, public ::testing::WithParamInterface<LockCase> {};

// Locks by index: 0 garden, 1 bedroom, 2 rooftop.
TEST_P(ShoppingTabLockTest, OnlyBoughtAreasOpenTheirShop) {
    for (AreaType a : GetParam().unlocked) player().Areas()[static_cast<size_t>(a)].state = AreaState::Unlock;
    tab().OnShow();
    harness.Advance(0.3);

    // These three arrays run parallel to the page's locks and ims: position i must mean the same
    // area in all of them. Bedroom comes before rooftop here.
    const std::array<AreaType, 3> order{AreaType::Garden, AreaType::Bedroom, AreaType::Rooftop};
    const std::array<const char*, 3> buttons{"gardenBtn", "bedRoomBtn", "roofTopBtn"};
    const std::array<ShopTabType, 3> shops{ShopTabType::Garden, ShopTabType::Bedroom, ShopTabType::Rooftop};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(buttons[i]);
        const auto& open = GetParam().unlocked;
        const bool unlocked = std::find(open.begin(), open.end(), order[i]) != open.end();
        EXPECT_EQ(Shown(tab().locks[i]), !unlocked);
        EXPECT_FLOAT_EQ(tab().ims[i]->Alpha(), unlocked ? 1.0f : UIShoppingTab::kLockedAlpha);

        // An unlocked area's tap in the previous round left its shop open, so the page is shown
        // again before each tap.
        tab().OnShow();
        harness.Advance(0.3);
        // Dropped after the page is back, so that whatever is recorded next comes from the tap
        // alone.
        calls.clear();
        harness.Tap(buttons[i]);
        harness.Advance(0.3);
        // In the "Garden" case the shop opens in round 0 and must be hidden in rounds 1 and 2,
        // where the area is locked.
        EXPECT_EQ(Shown(&shop()), unlocked);
        if (unlocked) {
            EXPECT_EQ(shop().type, shops[i]);
            EXPECT_EQ(calls.front(), "sound 0");
        } else {
            EXPECT_TRUE(calls.empty()) << "a locked area ignores the tap";
            EXPECT_TRUE(Shown(&tab()));
        }
    }
}

// The last argument names each test after its case, for example
// Areas/ShoppingTabLockTest.OnlyBoughtAreasOpenTheirShop/Garden.
INSTANTIATE_TEST_SUITE_P(Areas, ShoppingTabLockTest,
                         ::testing::Values(LockCase{"NewPlayer", {}}, LockCase{"Garden", {AreaType::Garden}},
                                           LockCase{"All", {AreaType::Garden, AreaType::Bedroom, AreaType::Rooftop}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShoppingTabTest, AnAreaLockedAgainLosesTheTapItHadBefore) {
    player().Areas()[static_cast<size_t>(AreaType::Garden)].state = AreaState::Unlock;
    // Shown once while the garden is open, so its button gets a working listener. The second
    // OnShow, with the garden locked, has to remove it.
    tab().OnShow();
    player().Areas()[static_cast<size_t>(AreaType::Garden)].state = AreaState::Lock;
    tab().OnShow();
    harness.Advance(0.3);
    harness.Tap("gardenBtn");
    harness.Advance(0.5);
    EXPECT_FALSE(Shown(&shop())) << "listeners are replaced, not added";
}

TEST_F(ShoppingTabTest, TheTabHidesTheHudAndClosingGoesBackToTheMenuWithTheHud) {
    tab().OnShow();
    // Checked before any clock step: the HUD goes away in the OnShow call itself.
    EXPECT_FALSE(Shown(ui->general));
    harness.Advance(0.3);
    harness.Tap("closeBtn");
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(popup().menu)) << "the menu takes the popup slot over";
    EXPECT_FALSE(Shown(&tab()));
    EXPECT_TRUE(Shown(ui->general));
    EXPECT_TRUE(popup().isOnShow);
}

TEST_F(ShoppingTabTest, TheLoungeShopComesBackToTheTabAndTheCatBoxEntryOpensItsWindow) {
    harness.Tap("menuBtn");  // the HUD is up: the tab is opened from the menu
    tab().OnShow();
    harness.Advance(0.3);
    harness.Tap("loungeBtn");
    harness.Advance(1);
    EXPECT_TRUE(Shown(&shop()));
    EXPECT_FALSE(Shown(&tab()));
    EXPECT_TRUE(Shown(ui->general)) << "the heart counter shows over the shop";
    EXPECT_FALSE(Shown(ui->general->menuBtn)) << "but not the navigation bar";

    // The page and the shop both call their button closeBtn; at this point only the shop is open.
    harness.Tap("closeBtn");
    harness.Advance(0.5);
    EXPECT_TRUE(Shown(&tab()));
    EXPECT_FALSE(Shown(&shop()));

    // The page must be usable again after the return, not just visible.
    harness.Tap("catBoxBtn");
    harness.Advance(0.5);
    EXPECT_TRUE(Shown(popup().boxCatShop));
    EXPECT_FALSE(Shown(&tab()));
}

}  // namespace
}  // namespace catnook
