/*
 * Drives the furniture shop through simulated taps and clock steps, then compares what is on
 * screen with the configured content. Most tests open the shop with the fixture's OpenShop, act on
 * it, and read it back through three helpers that return tab names, tab marks and listed offers in
 * display order. Expected lists are computed from the same content the shop is built from, so a
 * change of catalogue data needs no change here. Player state has to be set before the shop opens,
 * because the offers are checked as they were built at opening.
 */
#include "game/shop/UIShoppingPopup.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/ui/UITabItem.h"
#include "game/shop/ShopFixture.h"
#include "game/shop/UIShopItemView.h"
#include "game/shop/UITabView.h"
#include "game/shop/UITopShop.h"

namespace catnook {
namespace {

class ShoppingPopupTest : public testing_support::ShopFixture {
protected:
    std::vector<std::string> TabNames() {
        std::vector<std::string> names;
        for (UITabItem* tab : shop().tabView->items) names.push_back(tab->tabName->GetText());
        return names;
    }
    // One flag per tab, in the same order as TabNames. Tests compare the whole vector, so a mark
    // left on another tab fails as surely as a missing one.
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (UITabItem* tab : shop().tabView->items) marks.push_back(Shown(tab->selectGo));
        return marks;
    }
    // (type, index) of every furniture offer shown, in order.
    std::vector<std::pair<int, int>> Listed() {
        // Only furniture entries are collected; floor and wall offers are a different component
        // and never appear here.
        std::vector<std::pair<int, int>> listed;
        for (UIShopItem* offer : Offers<UIShopItem>()) listed.emplace_back(offer->Type(), offer->Index());
        return listed;
    }
    // Every variant of the lounge types, in order: what a tab of those types lists.
    std::vector<std::pair<int, int>> LoungeVariants(const std::vector<LoungeItemType>& types) {
        // Walks the types in the given order and every variant within each: types a and b with 2
        // and 3 variants give (a,0), (a,1), (b,0), (b,1), (b,2).
        std::vector<std::pair<int, int>> all;
        for (LoungeItemType t : types)
            for (int i = 0; i < content.lounge.visualData[t].VariantCount(); ++i) all.emplace_back(static_cast<int>(t), i);
        return all;
    }
};

TEST_F(ShoppingPopupTest, TheLoungeShopListsTheFirstTabWithTheTwoButtonHeader) {
    OpenShop(ShopTabType::Lounge);
    EXPECT_TRUE(Shown(shop().topShop->twoGo));
    EXPECT_FALSE(Shown(shop().topShop->oneGo));
    const auto& tabs = content.lounge.shopData.tabs;
    // The second half of the test indexes tabs[1], so it must stop here if the content has fewer
    // than two tabs.
    ASSERT_GE(tabs.size(), 2u);
    std::vector<std::string> names;
    for (const auto& t : tabs) names.push_back(t.tabName);
    EXPECT_EQ(TabNames(), names);
    std::vector<bool> marks(tabs.size(), false);
    marks[0] = true;
    EXPECT_EQ(Marks(), marks);
    EXPECT_EQ(Listed(), LoungeVariants(tabs[0].types));

    // The second tab: its own offers and only its mark.
    harness.Tap("tabViewGo", 2);
    // The tap on number 2 reaches tabs[1]. Comparing the full list also proves that the first
    // tab's offers are gone.
    EXPECT_EQ(Listed(), LoungeVariants(tabs[1].types));
    marks.assign(tabs.size(), false);
    marks[1] = true;
    EXPECT_EQ(Marks(), marks);
    // The entire record is compared, so the tab change may make this one sound and nothing else.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0"}));
}

TEST_F(ShoppingPopupTest, AnOfferShowsItsCatalogueEntry) {
    OpenShop(ShopTabType::Lounge);
    const LoungeItemType type = content.lounge.shopData.tabs[0].types[0];
    const VisualConfig& visual = content.lounge.visualData[type];
    // Variant 1 is used instead of 0, so an entry that ignored its index and showed the first
    // variant would fail on any field that differs.
    UIShopItem& offer = Offer(AreaType::Main, static_cast<int>(type), 1);
    EXPECT_EQ(offer.itemName->GetText(), visual.items[1].itemName);
    EXPECT_EQ(offer.costValueTxt->GetText(), std::to_string(visual.items[1].cost));
    EXPECT_FLOAT_EQ(offer.im->Object().LocalScale().x, visual.items[1].scaleSizeInShop);
    EXPECT_EQ(offer.im->Sprite(), harness.Sprites().Find(visual.icons[1]));
}

TEST_F(ShoppingPopupTest, AnOfferAlreadyOwnedShowsAsBoughtWhereverItIs) {
    const LoungeItemType type = content.lounge.shopData.tabs[0].types[0];
    const int t = static_cast<int>(type);
    // Variants 0 and 2 are owned in two different states, with variant 1 left unowned between
    // them. Both states must count as bought, and ownership must not spill over to a neighbour.
    player().LoungeItems().push_back({type, 0, ItemState::Unlock});    // in storage
    player().LoungeItems().push_back({type, 2, ItemState::Equipped});  // placed
    OpenShop(ShopTabType::Lounge);
    for (int i = 0; i < content.lounge.visualData[type].VariantCount(); ++i) {
        SCOPED_TRACE(i);
        const bool owned = i == 0 || i == 2;
        UIShopItem& offer = Offer(AreaType::Main, t, i);
        EXPECT_EQ(Shown(offer.boughtGo), owned);
        // The buy button and the bought sign exclude each other: exactly one of them shows on each
        // offer.
        EXPECT_EQ(Shown(offer.buyBtn), !owned);
    }
}

TEST_F(ShoppingPopupTest, OtherAreasShowTheSingleTitleAndTheirOwnTabs) {
    for (auto [type, area] : {std::pair{ShopTabType::Garden, AreaType::Garden},
                              std::pair{ShopTabType::Rooftop, AreaType::Rooftop},
                              std::pair{ShopTabType::Bedroom, AreaType::Bedroom}}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each round starts from the lounge shop, whose header is the two-button one, so the
        // switch to the single title is really exercised for every area.
        OpenShop(ShopTabType::Lounge);
        OpenShop(type);
        EXPECT_TRUE(Shown(shop().topShop->oneGo));
        EXPECT_FALSE(Shown(shop().topShop->twoGo));
        EXPECT_FALSE(TabNames().empty());
        for (UIShopItem* offer : Offers<UIShopItem>()) EXPECT_EQ(offer->Area(), area);
    }
}

TEST_F(ShoppingPopupTest, RenovationListsFloorsThenWallsWithOwnedPatternsBought) {
    // Floors and walls get different owned sets, so reading one list for the other kind would show
    // up in the checks below.
    player().PlayerUnlockFloors() = {0, 2};
    player().PlayerUnlockWalls() = {1};
    OpenShop(ShopTabType::Lounge);
    harness.Tap("renovationBtn");
    EXPECT_EQ(TabNames(), (std::vector<std::string>{content.floorData.dataName, content.wallData.dataName}));
    EXPECT_TRUE(Offers<UIShopItem>().empty()) << "the furniture went back to the pool";

    // Checks the open renovation tab against one pattern list: one offer per pattern, in list
    // order, with the owned indices bought and the rest for sale.
    auto check = [&](const PatternData& patterns, const std::vector<int>& owned, int kind) {
        const auto offers = Offers<UIShopRenovationItem>();
        // The count must match before the loop indexes the offers by pattern number. A failed
        // ASSERT leaves only this lambda, not the test.
        ASSERT_EQ(static_cast<int>(offers.size()), patterns.Count());
        for (int p = 0; p < patterns.Count(); ++p) {
            SCOPED_TRACE(p);
            const UIShopRenovationItem& offer = *offers[static_cast<size_t>(p)];
            EXPECT_EQ(offer.renoType, kind);
            EXPECT_EQ(offer.index, p);
            EXPECT_EQ(offer.itemName->GetText(), patterns.infos[static_cast<size_t>(p)].patternName);
            const bool bought = std::find(owned.begin(), owned.end(), p) != owned.end();
            EXPECT_EQ(Shown(offer.boughtGo), bought);
            EXPECT_EQ(Shown(offer.buyBtn), !bought);
        }
    };
    check(content.floorData, {0, 2}, UIShopRenovationItem::kFloor);
    // Floors are the first tab and walls the second, as the tab names above require.
    harness.Tap("tabViewGo", 2);
    check(content.wallData, {1}, UIShopRenovationItem::kWall);

    // Back to furniture: the first tab again.
    harness.Tap("itemBtn");
    EXPECT_EQ(Listed(), LoungeVariants(content.lounge.shopData.tabs[0].types));
    EXPECT_TRUE(Offers<UIShopRenovationItem>().empty());
}

TEST_F(ShoppingPopupTest, TheTutorialPicksALoungeTabByName) {
    OpenShop(ShopTabType::Lounge);
    const auto& tabs = content.lounge.shopData.tabs;
    // Calls the tab view by name, with no tap involved. The last tab is picked because it differs
    // from the one selected at opening.
    shop().tabView->OnClickTab(tabs.back().tabName);
    EXPECT_EQ(Listed(), LoungeVariants(tabs.back().types));
    EXPECT_TRUE(Marks().back());
    EXPECT_FALSE(Marks().front());

    // An unknown name doesn't keep the previous selection: the list empties and every mark goes
    // out.
    shop().tabView->OnClickTab("No such tab");
    EXPECT_TRUE(Listed().empty());
    for (bool mark : Marks()) EXPECT_FALSE(mark);
}

TEST_F(ShoppingPopupTest, OpeningRunsItsOwnFlashAndBuildsTheListsAtFullWhite) {
    player().Areas()[static_cast<size_t>(AreaType::Garden)].state = AreaState::Unlock;
    tab().OnShow();
    harness.Advance(0.3);
    // The shop is opened directly, so the clock stands still right after the call and the first
    // moment of the flash can be inspected.
    shop().OnShow(ShopTabType::Garden);
    EXPECT_TRUE(Shown(shop().flashIm));
    EXPECT_FLOAT_EQ(shop().flashIm->Alpha(), UIShoppingPopup::kFlashStartAlpha);
    EXPECT_TRUE(Offers<UIShopItem>().empty()) << "built under the white";
    // The extra 0.02 steps just past the fade-in. By then the lists exist and the content is
    // already at full alpha, while the flash still has its hold and fade-out to run.
    harness.Advance(UIShoppingPopup::kFlashIn + 0.02);
    EXPECT_FALSE(Offers<UIShopItem>().empty());
    EXPECT_FLOAT_EQ(shop().group->Alpha(), 1.0f);
    // Covers the remaining two phases plus a small margin, after which the flash object itself
    // must be hidden, not merely transparent.
    harness.Advance(UIShoppingPopup::kFlashHold + UIShoppingPopup::kFlashOut + 0.05);
    EXPECT_FALSE(Shown(shop().flashIm));
    EXPECT_FALSE(Shown(&tab())) << "the shop took the popup slot";
}

TEST_F(ShoppingPopupTest, ATypeOutsideTheShopsIsRefused) {
    // One value above the valid types and one below, given to the popup and to the tab view: each
    // has to reject a bad type itself.
    EXPECT_THROW(shop().OnShow(static_cast<ShopTabType>(7)), std::out_of_range);
    EXPECT_THROW(shop().tabView->GenerateTabView(static_cast<ShopTabType>(-1)), std::out_of_range);
}

TEST_F(ShoppingPopupTest, ReopeningReusesThePooledEntries) {
    OpenShop(ShopTabType::Lounge);
    // The number of entries after the first opening is the reference. Three more openings of the
    // same shop must not raise it, which holds only if closed entries are taken back and used
    // again.
    const size_t made = shop().shopView->itemGo->Entries().size();
    for (int i = 0; i < 3; ++i) OpenShop(ShopTabType::Lounge);
    EXPECT_EQ(shop().shopView->itemGo->Entries().size(), made);
}

TEST_F(ShoppingPopupTest, TheShopWindowsArePutAwayAtStartUp) {
    harness.Load("Shop");
    harness.Advance(0.25);
    // ActiveSelf reads the window's own flag, so an inactive parent can't make this pass.
    EXPECT_FALSE(popup().shoppingTab->Object().ActiveSelf());
    EXPECT_FALSE(popup().shoppingPopup->Object().ActiveSelf());
}

}  // namespace
}  // namespace catnook
