/*
 * Drives the purchase of floor and wall patterns and of bowls from a click on an offer's buy
 * button to an outcome of the edit bar. The shared fixture gives one recording controller per
 * area, so a test reads which area a call reached from that area's log, and reads the payment from
 * the player's hearts. Where a purchase has to travel, the area changes in the middle of a flash,
 * so the harness must be advanced past full white before the calls are checked. Confirm, storage
 * and cancel are run through the bar's handler lists.
 */
#include "game/shop/UIShopRenovationItem.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

#include "game/shop/ShopFixture.h"
#include "game/shop/UIShopItemView.h"
#include "support/GameState.h"

namespace catnook {
namespace {

class RenovationPurchaseTest : public testing_support::ShopFixture {
protected:
    // The tests count prices down from this balance of 5000. The log is cleared last, so entries
    // made by opening the shop and tapping the tab cannot upset a test that compares the log
    // exactly.
    RenovationPurchaseTest() {
        player().PlayerHeart(5000);
        OpenShop(ShopTabType::Lounge);
        harness.Tap("renovationBtn");
        calls.clear();
    }
    // The first floor pattern the player does not own.
    UIShopRenovationItem& NewFloor() {
        // A visible buy button marks an offer that is still for sale, so no ownership list is
        // needed here. When none is left the function throws, because a reference cannot stand for
        // "nothing found".
        for (UIShopRenovationItem* offer : Offers<UIShopRenovationItem>())
            if (Shown(offer->buyBtn)) return *offer;
        throw std::logic_error("every floor is owned");
    }
    // The player's area and its controller are separate fields and have to change together; with
    // the area alone changed, calls would still land in the log of the area before. The logs are
    // emptied afterwards, so tests can compare them from the start.
    void StartIn(AreaType a) {
        player().areaType = a;
        UseArea(a);
        for (auto& c : areas) c.calls.clear();
    }
};

struct PatternCase {
    const char* name;
    AreaType here;
    AreaType tryOn;  // the area that previews and receives the pattern
    // True where the player stands in an area that cannot show a pattern, so the purchase first
    // flashes over to the lounge.
    bool flash;
};

class PatternAreaTest : public RenovationPurchaseTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(PatternAreaTest, TheLoungeOrTheBedroomTriesThePatternOn) {
    const PatternCase& c = GetParam();
    StartIn(c.here);
    UIShopRenovationItem& floor = NewFloor();
    const std::string p = std::to_string(floor.index);
    floor.buyBtn->Click();
    // With a flash, the click opens nothing yet; the bar comes at full white, and the extra 0.02
    // seconds carry the clock just past that moment. Without a flash the bar is open as soon as
    // the click returns.
    if (c.flash) {
        EXPECT_FALSE(UIEditMode::ins->isEditFromShop) << "the bar waits for full white";
        harness.Advance(ui->kFlashIn + 0.02);
        EXPECT_EQ(player().areaType, AreaType::Main);
    } else {
        EXPECT_EQ(player().areaType, c.here) << "no travel";
    }
    EXPECT_TRUE(UIEditMode::ins->isEditFromShop);
    // The first argument is the kind of pattern, 0 for a floor and 1 for a wall, and the second is
    // its index. Comparing the whole list also proves that the preview was requested once.
    EXPECT_EQ(area(c.tryOn).calls, (std::vector<std::string>{"OnChangeFloorWallOnEdit(0, " + p + ")"}));

    // Read after the preview has begun, so the difference checked below is what the confirmation
    // itself took.
    const int hearts = player().PlayerHeart();
    Confirm();
    EXPECT_EQ(area(c.tryOn).calls.back(), "OnUnlockNewWallOrFloor(0, " + p + ")");
    EXPECT_EQ(player().PlayerHeart(), hearts - floor.cost);
    EXPECT_FALSE(Shown(floor.buyBtn));
    EXPECT_TRUE(Shown(floor.boughtGo));
    // In the garden case the pattern goes to the lounge, so the garden the player set out from
    // must have an empty log as well.
    for (AreaType other : {AreaType::Main, AreaType::FoodFloor, AreaType::Garden, AreaType::Rooftop, AreaType::Bedroom})
        if (other != c.tryOn) {
            EXPECT_TRUE(area(other).calls.empty()) << static_cast<int>(other);
        }
}

// The last argument turns the name of a case into the suffix of its test, so names must be unique
// and made of characters valid in an identifier.
INSTANTIATE_TEST_SUITE_P(CurrentArea, PatternAreaTest,
                         ::testing::Values(PatternCase{"Lounge", AreaType::Main, AreaType::Main, false},
                                           PatternCase{"Bedroom", AreaType::Bedroom, AreaType::Bedroom, false},
                                           PatternCase{"Garden", AreaType::Garden, AreaType::Main, true},
                                           PatternCase{"Rooftop", AreaType::Rooftop, AreaType::Main, true},
                                           PatternCase{"FoodFloor", AreaType::FoodFloor, AreaType::Main, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenovationPurchaseTest, ACancelledPatternPutsThePreviousOneBackUnderTheWhite) {
    StartIn(AreaType::Main);
    // A snapshot of the player's state, so the comparison after the cancel covers more than the
    // hearts.
    const engine::Json before = testing_support::StateOf(player());
    UIShopRenovationItem& floor = NewFloor();
    floor.buyBtn->Click();
    ASSERT_NE(bar().hintTxt, nullptr);
    EXPECT_EQ(bar().hintTxt->GetText(), UIEditMode::kPreviewText) << "nothing to tap while a pattern shows";
    Cancel();
    // The cancel has only started its flash here. The single call in the log is still the preview,
    // and the call that restores the old pattern follows after kFlashIn.
    ASSERT_EQ(area(AreaType::Main).calls.size(), 1u) << "the old pattern comes back at full white";
    harness.Advance(UIShoppingPopup::kFlashIn + 0.02);
    EXPECT_EQ(area(AreaType::Main).calls.back(), "OnCancelPutFloorOrWall(0)");
    EXPECT_EQ(testing_support::StateOf(player()), before);
    EXPECT_TRUE(Shown(floor.buyBtn));
}

TEST_F(RenovationPurchaseTest, AWallKeptInStorageIsOwnedAndPaid) {
    StartIn(AreaType::Main);
    harness.Tap("tabViewGo", 2);  // walls
    UIShopRenovationItem* wall = nullptr;
    // The check on wall keeps the first match, as later offers would otherwise overwrite it.
    for (UIShopRenovationItem* offer : Offers<UIShopRenovationItem>())
        if (!wall && Shown(offer->buyBtn)) wall = offer;
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->renoType, UIShopRenovationItem::kWall);
    wall->buyBtn->Click();
    KeepInStorage();
    const std::string w = std::to_string(wall->index);
    // Storage runs the put-mine handlers and then the cancel handlers. The purchase is recorded at
    // once, while the cancel's own call to the area waits for white and is therefore not in this
    // list yet.
    EXPECT_EQ(area(AreaType::Main).calls,
              (std::vector<std::string>{"OnChangeFloorWallOnEdit(1, " + w + ")", "OnPutMineFloorOrWall(1, " + w + ")"}));
    EXPECT_EQ(player().PlayerHeart(), 5000 - wall->cost);
    EXPECT_TRUE(Shown(wall->boughtGo));
    harness.Advance(UIShoppingPopup::kFlashIn + 0.02);
    EXPECT_EQ(area(AreaType::Main).calls.back(), "OnCancelPutFloorOrWall(1)") << "the preview ends with the cancel";
}

TEST_F(RenovationPurchaseTest, APatternOneHeartShortOpensNothing) {
    StartIn(AreaType::Main);
    UIShopRenovationItem& floor = NewFloor();
    // One heart below the price is the highest balance that must be refused.
    player().PlayerHeart(floor.cost - 1);
    floor.buyBtn->Click();
    EXPECT_FALSE(UIEditMode::ins->isEditFromShop);
    EXPECT_TRUE(area(AreaType::Main).calls.empty());
    EXPECT_EQ(player().PlayerHeart(), floor.cost - 1);
    // The click sound is the whole log: no area switch was recorded, so no travel began.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0"}));
}

// Bowls are listed by the cat-box shop; one offer is enough to buy one.
class BowlPurchaseTest : public testing_support::ShopFixture {
protected:
    BowlPurchaseTest() {
        OpenShop(ShopTabType::Lounge);  // a list to show the offer in
        // The last index of the catalogue, which the check below requires to lie beyond the bowls
        // a new player starts with. That check is an EXPECT because a fatal ASSERT returns from
        // its function and cannot be used in a constructor.
        const int bowl = static_cast<int>(content.bowlData.data.size()) - 1;
        EXPECT_GE(bowl, CatBowlData::kNewPlayerBowls) << "a bowl a new player lacks";
        offer = &shop().shopView->renovationGo->Get(*shop().shopView->content);
        const BowlInfo& info = content.bowlData.data[static_cast<size_t>(bowl)];
        // The entry comes from the template of the renovation list and is filled by hand as a
        // bowl, so the tests need no cat-box shop to be open.
        offer->OnShow(info.icon, info, UIShopRenovationItem::kBowl, bowl, false);
        // Exactly the price, so a paid bowl leaves a balance of 0.
        player().PlayerHeart(info.cost);
        player().areaType = AreaType::Main;
    }
    UIShopRenovationItem* offer = nullptr;
};

TEST_F(BowlPurchaseTest, ABowlIsPlacedOnTheFoodFloorAndBoughtOnConfirm) {
    ASSERT_GT(offer->cost, 0);
    offer->buyBtn->Click();
    harness.Advance(ui->kFlashIn + 0.02);
    EXPECT_EQ(player().areaType, AreaType::FoodFloor);
    // A bowl has no furniture type, so the first argument is -1 and the index alone names it.
    ASSERT_EQ(area(AreaType::FoodFloor).calls,
              (std::vector<std::string>{"OnSelectItemFromShop(-1, " + std::to_string(offer->index) + ")"}));
    Confirm();
    EXPECT_EQ(player().PlayerHeart(), 0);
    EXPECT_EQ(player().PlayerUnlockBowl().back(), offer->index);
    EXPECT_TRUE(Shown(offer->boughtGo));
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(popup().boxCatShop)) << "back to the cat-box shop";
}

TEST_F(BowlPurchaseTest, ABowlKeptInStorageIsPaidAndACancelledOneIsNot) {
    // A copy, taken before the first click, so that later changes to the player's list show up in
    // the comparisons.
    const std::vector<int> owned = player().PlayerUnlockBowl();
    offer->buyBtn->Click();
    harness.Advance(ui->kFlashIn + 0.02);
    Cancel();
    EXPECT_EQ(player().PlayerUnlockBowl(), owned);
    EXPECT_EQ(player().PlayerHeart(), offer->cost);

    // The same offer is bought again after the cancel, which shows that a cancelled purchase
    // leaves it usable and the hearts still sufficient.
    offer->buyBtn->Click();
    KeepInStorage();
    EXPECT_EQ(player().PlayerUnlockBowl().size(), owned.size() + 1);
    EXPECT_EQ(player().PlayerHeart(), 0);
}

}  // namespace
}  // namespace catnook
