/*
 * Checks what buying furniture does to the player's hearts, owned records and offer marks, and
 * then tests the ownership lists and the draw for a guest on their own. A purchase has two stages:
 * the click on an offer opens the edit bar and asks the area to show the item, and the outcome of
 * the bar decides whether it is paid for and recorded. Tests therefore look at the state between
 * the two stages as well as at the end. Time is advanced by hand, so flashes, the shaking counter
 * and the guest's delay are checked at chosen moments.
 */
#include "game/shop/ShopPurchase.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/OwnedItems.h"
#include "game/pets/CatController.h"
#include "game/pets/WildCatData.h"
#include "game/shop/GuestChance.h"
#include "game/shop/ShopFixture.h"
#include "game/shop/UIShopItemView.h"
#include "support/GameState.h"

namespace catnook {
namespace {

class FurniturePurchaseTest : public testing_support::ShopFixture {
protected:
    // The shop has to be open before the offer is looked up, because the lookup searches the
    // active entries of the list.
    FurniturePurchaseTest() {
        OpenShop(ShopTabType::Lounge);
        // The dearest variant of the first type listed.
        const LoungeItemType first = content.lounge.shopData.tabs[0].types[0];
        type = static_cast<int>(first);
        const auto& items = content.lounge.visualData[first].items;
        // Subtracting the start turns the iterator into a variant index: costs of 10, 40 and 20
        // give index 1. Among equal costs the first one is taken.
        index = static_cast<int>(std::max_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
                                     return a.cost < b.cost;
                                 }) - items.begin());
        offer = &Offer(AreaType::Main, type, index);
        // Kept apart from the offer, because the entry may show another item by the time a test
        // checks the payment.
        cost = offer->Cost();
    }
    bool Bought() { return Shown(offer->boughtGo) && !Shown(offer->buyBtn); }
    // The edit bar is open for a placement and the shop faded away behind it.
    bool Placing() { return UIEditMode::ins->isEditFromShop && Shown(popup().editMode); }
    // Counts the lounge records whatever their state, so an item put into storage raises it just
    // as a placed one does.
    size_t Owned() { return player().LoungeItems().size(); }

    int type = 0;
    int index = 0;
    int cost = 0;
    UIShopItem* offer = nullptr;
};

TEST_F(FurniturePurchaseTest, ExactlyThePriceBuysAndLeavesNothing) {
    ASSERT_GT(cost, 0);
    // The balance equals the price, the lowest one that must be accepted.
    player().PlayerHeart(cost);
    const size_t before = Owned();
    offer->buyBtn->Click();
    EXPECT_TRUE(Placing());
    EXPECT_EQ(area(AreaType::Main).calls, (std::vector<std::string>{"OnSelectItemFromShop(" + std::to_string(type) + ", " + std::to_string(index) + ")"}));
    EXPECT_EQ(player().PlayerHeart(), cost) << "nothing is taken before the player confirms";
    harness.Advance(0.5);
    EXPECT_FALSE(Shown(&shop())) << "the shop waits behind the edit bar";

    Confirm();
    EXPECT_EQ(player().PlayerHeart(), 0);
    ASSERT_EQ(Owned(), before + 1);
    // The new record is added at the end of the list, and Equipped tells a placed item from a
    // stored one.
    EXPECT_EQ(player().LoungeItems().back(), (PlayerLoungeItem{static_cast<LoungeItemType>(type), index, ItemState::Equipped}));
    EXPECT_TRUE(Bought());
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(&shop())) << "the shop comes back behind its flash";
    EXPECT_FLOAT_EQ(shop().group->Alpha(), 1.0f);
}

TEST_F(FurniturePurchaseTest, OneHeartShortOnlyClicksAndShakesTheCounter) {
    player().PlayerHeart(cost - 1);
    const engine::Json before = testing_support::StateOf(player());
    // Copied before the click, since the shake moves the counter away and must bring it back to
    // this exact position.
    const engine::Vec2 home = ui->general->heartCounter->LocalPosition();
    offer->buyBtn->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0"}));
    EXPECT_FALSE(Placing());
    EXPECT_TRUE(area(AreaType::Main).calls.empty());
    // The first check falls within the shake and the second, at 0.6 seconds in total, after it has
    // ended.
    harness.Advance(0.1);
    EXPECT_NE(ui->general->heartCounter->LocalPosition().x, home.x) << "the counter shakes";
    harness.Advance(0.5);
    EXPECT_EQ(ui->general->heartCounter->LocalPosition(), home) << "and comes to rest where it was";
    EXPECT_EQ(testing_support::StateOf(player()), before);
    EXPECT_FALSE(Bought());
    EXPECT_TRUE(Shown(&shop()));
}

TEST_F(FurniturePurchaseTest, ACancelledPurchaseChangesNothing) {
    player().PlayerHeart(5000);
    const engine::Json before = testing_support::StateOf(player());
    offer->buyBtn->Click();
    // The player is already in the lounge, so the bar is open when the click returns and the
    // cancel needs no wait.
    Cancel();
    EXPECT_EQ(testing_support::StateOf(player()), before) << "hearts, records and slots as they were";
    EXPECT_FALSE(Bought());
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(&shop()));
}

TEST_F(FurniturePurchaseTest, KeepingTheItemInStorageOwnsItAndPaysForIt) {
    player().PlayerHeart(5000);
    const size_t before = Owned();
    offer->buyBtn->Click();
    // The put-mine handlers buy the item and the cancel handlers run right after them. The checks
    // below show that this cancel does not undo the purchase.
    KeepInStorage();
    EXPECT_EQ(player().PlayerHeart(), 5000 - cost);
    ASSERT_EQ(Owned(), before + 1);
    // Unlock is the state of an owned item lying in storage.
    EXPECT_EQ(player().LoungeItems().back(), (PlayerLoungeItem{static_cast<LoungeItemType>(type), index, ItemState::Unlock}));
    EXPECT_TRUE(Bought());
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(&shop())) << "the cancel handlers that follow bring the shop back";

    // Reopened, the offer still shows as bought.
    OpenShop(ShopTabType::Lounge);
    // Opening the shop builds the list again, so the old pointer may now show another item and the
    // offer is looked up anew.
    offer = &Offer(AreaType::Main, type, index);
    EXPECT_TRUE(Bought());
}

TEST_F(FurniturePurchaseTest, AnEntryReusedForAnotherOfferMeanwhileIsNotMarkedButThePurchaseStands) {
    player().PlayerHeart(5000);
    const size_t before = Owned();
    offer->buyBtn->Click();
    // The list is built again while the bar is open: the entry shows another offer now.
    LoungeItemType other = static_cast<LoungeItemType>(type);
    // Looks for another type that has variants. The search does not stop at the first: with types
    // A, B and C, starting from A, it moves on to B and ends at C. The assertion after it catches
    // a catalogue where no other type was found.
    for (const auto& tab : content.lounge.shopData.tabs)
        for (LoungeItemType t : tab.types)
            if (t != other && content.lounge.visualData[t].VariantCount() > 0) other = t;
    ASSERT_NE(static_cast<int>(other), type);
    // The other type comes first in the new list, which pushes the bought item further down. The
    // entry that offer points to is reused in place, and the next two assertions make sure it is
    // visible and shows something else.
    shop().shopView->ShowLounge({other, static_cast<LoungeItemType>(type)});
    ASSERT_TRUE(offer->Object().ActiveSelf());
    ASSERT_TRUE(offer->Type() != type || offer->Index() != index);
    // Noted before the confirmation, so the test holds whether or not the other offer was already
    // owned.
    const bool otherOfferBought = Bought();

    Confirm();
    EXPECT_EQ(Bought(), otherOfferBought) << "the mark is the other offer's own";
    ASSERT_EQ(Owned(), before + 1);
    EXPECT_EQ(player().LoungeItems().back(), (PlayerLoungeItem{static_cast<LoungeItemType>(type), index, ItemState::Equipped}));
    EXPECT_EQ(player().PlayerHeart(), 5000 - cost);
}

// A lounge that writes down each seat a stray asks it for.
class StrayLounge : public testing_support::RecordingController {
public:
    explicit StrayLounge(std::vector<std::string>& asked) : asked_(asked) {}
    using RecordingController::PutCat;
    std::optional<CatPositionInMap> PutCat(int itemType, int itemIndex) override {
        // Builds the text the guest test compares with: an item of type 2 and variant 3 in the
        // lounge gives "wild cat 0 2 3".
        asked_.push_back("wild cat " + std::to_string(static_cast<int>(AreaType::Main)) + " " +
                         std::to_string(itemType) + " " + std::to_string(itemIndex));
        // No position means that no seat was given, so the request is written down without a cat
        // being seated.
        return std::nullopt;
    }

private:
    // A reference to the caller's list, which must outlive this object; the test declares the list
    // before the lounge for that reason.
    std::vector<std::string>& asked_;
};

TEST_F(FurniturePurchaseTest, AGuestMayComeOneSecondAfterAConfirmedPurchase) {
    // One stray drawn to the offer's kind, which comes to the lounge once the garden is open.
    std::vector<std::string> checks;
    StrayLounge lounge(checks);
    WildCatData strays;
    WildCatInfo stray;
    stray.index = 9;
    stray.loungeCondition.itemTypes = {static_cast<LoungeItemType>(type)};
    strays.data.push_back(stray);
    auto* cats = harness.GetWorld().CreateObject("CatController")->AddComponent<CatController>();
    cats->wildCatData = &strays;
    // The cat controller alone gets this lounge. The shop still reaches the recording area of the
    // fixture through the player's controller, so the seat requests stay apart from the placement
    // calls.
    cats->areaControllers[static_cast<size_t>(AreaType::Main)] = &lounge;
    cats->OnStart();
    player().Areas()[static_cast<size_t>(AreaType::Garden)].state = AreaState::Unlock;

    player().PlayerHeart(5000);
    offer->buyBtn->Click();
    Confirm();
    // The two steps enclose the delay of one second: at 0.9 seconds nobody has been asked, and at
    // 1.1 seconds the request has been made.
    harness.Advance(0.9);
    EXPECT_TRUE(checks.empty());
    harness.Advance(0.2);
    ASSERT_EQ(checks.size(), 1u) << "at most one guest";
    EXPECT_TRUE(checks[0] == "visitor" || checks[0] == "wild cat 0 " + std::to_string(type) + " " + std::to_string(index)) << checks[0];

    // Storage and cancel give no guest.
    checks.clear();
    OpenShop(ShopTabType::Lounge);
    // The first variant is owned by now, so another of the same type is bought: variant 1 if the
    // first was 0, otherwise variant 0.
    Offer(AreaType::Main, type, index == 0 ? 1 : 0).buyBtn->Click();
    KeepInStorage();
    // Twice the delay of a confirmed purchase, long enough for a guest to have shown up.
    harness.Advance(2);
    EXPECT_TRUE(checks.empty());
}

TEST_F(FurniturePurchaseTest, AnotherAreasFurnitureFlashesThereFirstAndTheShopReturnsThere) {
    player().Areas()[static_cast<size_t>(AreaType::Garden)].state = AreaState::Unlock;
    player().PlayerHeart(5000);
    OpenShop(ShopTabType::Garden);
    // The vector is a temporary, but the entry belongs to the scene, so the reference stays valid
    // after this statement.
    UIShopItem& gardenOffer = *Offers<UIShopItem>().front();
    gardenOffer.buyBtn->Click();
    EXPECT_FALSE(Placing()) << "the bar opens at full white";
    EXPECT_TRUE(area(AreaType::Garden).calls.empty());
    // Passing full white switches the area and opens the bar, and the garden's controller then
    // receives the request.
    harness.Advance(ui->kFlashIn + 0.02);
    EXPECT_EQ(player().areaType, AreaType::Garden);
    EXPECT_TRUE(Placing());
    EXPECT_EQ(area(AreaType::Garden).calls.size(), 1u);
    EXPECT_TRUE(area(AreaType::Main).calls.empty());

    Cancel();
    harness.Advance(0.6);
    EXPECT_EQ(player().areaType, AreaType::Garden) << "cancelling returns to the shop in the garden";
    EXPECT_TRUE(Shown(&shop()));
    // The cancelled item was shown in the garden but left no record there.
    EXPECT_TRUE(player().GardenItems().empty());
}

TEST(OwnedItemsTest, EveryAreaHasItsOwnListAndTheFoodFloorNone) {
    testing_support::TestGame game;
    GameManager& g = game.game();
    g.InitData();
    for (AreaType a : {AreaType::Main, AreaType::Garden, AreaType::Bedroom, AreaType::Rooftop}) {
        SCOPED_TRACE(static_cast<int>(a));
        EXPECT_FALSE(OwnedItems::Has(g, a, 1, 3));
        OwnedItems::Add(g, a, 1, 3, ItemState::Unlock);
        EXPECT_TRUE(OwnedItems::Has(g, a, 1, 3)) << "in storage counts as owned";
        EXPECT_FALSE(OwnedItems::Has(g, a, 1, 2));
        // Type and index are swapped here compared with the record just added, so a lookup that
        // mixed them up would fail.
        EXPECT_FALSE(OwnedItems::Has(g, a, 3, 1));
    }
    // Type 1 comes back as Big in the garden's own list. Its single record also shows that adding
    // to the other three areas did not write here.
    EXPECT_EQ(g.GardenItems(), (std::vector<PlayerGardenItem>{{GardenItemType::Big, 3, ItemState::Unlock}}));
    // The food floor keeps no furniture list, so both a lookup there and an addition to a value
    // that is no area are refused with an exception.
    EXPECT_THROW(OwnedItems::Has(g, AreaType::FoodFloor, 0, 0), std::out_of_range);
    EXPECT_THROW(OwnedItems::Add(g, static_cast<AreaType>(9), 0, 0, ItemState::Unlock), std::out_of_range);
}

TEST(GuestChanceTest, AtMostOneGuestAndEitherMayHaveTheFirstChance) {
    // A fixed seed makes the run of draws below repeatable.
    engine::Random::Instance().Seed(11);
    std::string order;
    bool wildCatComes = true;
    bool visitorComes = true;
    // Both callbacks capture by reference, so the flags can be switched later in the test without
    // building them again.
    const auto wildCat = [&] {
        order += "W";
        return wildCatComes;
    };
    const auto visitor = [&] {
        order += "V";
        return visitorComes;
    };
    int wildFirst = 0;
    for (int i = 0; i < 200; ++i) {
        order.clear();
        CheckSpawnGuest(wildCat, visitor);
        // Both would come, so whichever is asked first ends the draw, and a single letter proves
        // that the second was not asked.
        ASSERT_TRUE(order == "W" || order == "V") << order;
        wildFirst += order == "W";
    }
    // With even odds about 100 of the 200 rounds start with the wild cat, and the standard
    // deviation is about 7. The limits of 60 and 140 lie more than five deviations away, so they
    // catch a lopsided draw and not ordinary chance.
    EXPECT_GT(wildFirst, 60);
    EXPECT_LT(wildFirst, 140);

    wildCatComes = visitorComes = false;
    for (int i = 0; i < 20; ++i) {
        // Now both refuse, so a round must ask both, once and in either order.
        order.clear();
        CheckSpawnGuest(wildCat, visitor);
        ASSERT_TRUE(order == "WV" || order == "VW") << "nobody came: both had their chance";
    }
    CheckSpawnGuest(AreaType::Garden, 0, 0);  // without the cat and visitor controllers nobody comes
}

}  // namespace
}  // namespace catnook
