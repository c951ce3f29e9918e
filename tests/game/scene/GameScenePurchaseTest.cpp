/*
 * Drives a furniture purchase by tapping the real controls, and checks that hearts, map, owned
 * items and screen change on confirm and stay as they were otherwise. A test opens the shop
 * through the menu, picks an offer, taps the hint on a slot and ends the edit with closeBtn or
 * cancelBtn. Each tap is followed by an advance of the scene's clock, because the next control is
 * looked up among what is active by then. The confirmed and the cancelled purchase are also
 * compared with the saved game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/areas/AreaQueries.h"
#include "game/areas/HintItem.h"
#include "game/areas/LoungeController.h"
#include "game/scene/GameController.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UITabItem.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShoppingPopup.h"
#include "game/shop/UITabView.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::GameManager;
using catnook::ItemState;
using catnook::LoungeItemType;
using catnook::LoungeMapItem;
using catnook::PlayerLoungeItem;
using testing_support::GameSceneHarness;
using testing_support::TapOn;
using testing_support::Systems;

// The shop offers and the lounge's visual data take the type as a plain int, while the map and the
// owned items keep the enum, so both forms appear below.
constexpr int kSofa = static_cast<int>(LoungeItemType::Sofa);
// The starting family sofa (variant 1) stands on slot 17, a loveseat's place.
constexpr int kSofaSlot = 17;
// Both are variants of the one sofa type, so a purchase here changes the slot's itemIndex and
// leaves its type alone.
constexpr int kLoveseat = 0;
constexpr int kFamilySofa = 1;

class GameScenePurchaseTest : public ::testing::Test {
protected:
    GameScenePurchaseTest() : g(testing_support::StartFurnished(scene)) {}

    // Throws instead of asserting, because a googletest ASSERT can only be used in a function that
    // returns void; the exception still fails the test.
    engine::GameObject& Control(const std::string& name) {
        engine::GameObject* found = scene.harness().Find(name);
        if (!found) throw std::logic_error("no active " + name);
        return *found;
    }
    void Tap(const std::string& name, double wait = 0.4) {
        TapOn(scene, Control(name));
        scene.harness().Advance(wait);
    }
    catnook::UIShoppingPopup& Shop() {
        return *catnook::UIPopup::As<catnook::UIShoppingPopup>(Systems(g).ui->popup->shoppingPopup);
    }
    // Matches the label the player reads, so changing a tab's text in the layout makes this throw.
    catnook::UITabItem& Tab(const std::string& tabName) {
        for (catnook::UITabItem* tab : Shop().tabView->items)
            if (tab->tabName->GetText() == tabName) return *tab;
        throw std::logic_error("no tab " + tabName);
    }
    // The listed offer of the lounge's (type, index), or null.
    catnook::UIShopItem* Offer(int type, int index) {
        // Only active objects are searched, so an offer listed under another tab comes back as
        // null. The test below relies on that after it taps "Storage".
        for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("itemGo")) {
            auto* offer = o->GetComponent<catnook::UIShopItem>();
            if (offer && offer->Type() == type && offer->Index() == index) return offer;
        }
        return nullptr;
    }
    static bool Shown(const engine::GameObject* o) { return o->ActiveInHierarchy(); }
    catnook::HintItem& Hint(int slot) { return *Systems(g).loungeController->map.mapPos[slot].hintItem; }

    // Must stay declared before g: members are initialised in declaration order, and g is bound by
    // a call that uses scene.
    GameSceneHarness scene;
    GameManager& g;
};

TEST_F(GameScenePurchaseTest, ASofaBoughtThroughTheMenuIsPaidPlacedStoredAndSaved) {
    const int price = Systems(g).loungeController->visualData->data[kSofa].items[kLoveseat].cost;
    // With a price of zero, the later check of 5000 - price would pass without any payment.
    ASSERT_GT(price, 0);
    g.PlayerHeart(5000);
    // A copy, not a reference, so that it still holds the old list after the purchase has changed
    // the live one.
    const std::vector<PlayerLoungeItem> ownedBefore = g.LoungeItems();
    ASSERT_EQ(g.Map().items[kSofaSlot], (LoungeMapItem{true, LoungeItemType::Sofa, kFamilySofa, kSofaSlot}));

    Tap("menuBtn");
    Tap("shopBtn");
    Tap("loungeBtn", 1.0);  // the shop opens behind its own flash
    ASSERT_TRUE(Shown(&Shop().Object()));

    // Another tab lists other types; the seats come back with their own.
    TapOn(scene, Tab("Storage").btn->Object());
    scene.harness().Advance(0.2);
    EXPECT_EQ(Offer(kSofa, kLoveseat), nullptr);
    TapOn(scene, Tab("Seats & Tables").btn->Object());
    scene.harness().Advance(0.2);
    // This pointer is used again after the purchase, so the shop has to keep the same offer object
    // while it is hidden.
    catnook::UIShopItem* offer = Offer(kSofa, kLoveseat);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(Shown(&offer->buyBtn->Object()));
    EXPECT_TRUE(Shown(Offer(kSofa, kFamilySofa)->boughtGo)) << "the starting sofa is owned";

    TapOn(scene, offer->buyBtn->Object());
    scene.harness().Advance(0.5);
    EXPECT_TRUE(catnook::UIEditMode::ins->isEditFromShop);
    EXPECT_FALSE(Shown(&Shop().Object())) << "the shop waits behind the edit bar";
    EXPECT_EQ(g.PlayerHeart(), 5000) << "nothing is paid before the player confirms";
    ASSERT_TRUE(Shown(&Hint(kSofaSlot).Object()));

    TapOn(scene, Hint(kSofaSlot).Object());
    scene.harness().Advance(0.3);
    EXPECT_EQ(g.Map().items[kSofaSlot].itemIndex, kFamilySofa) << "the slot changes only on confirm";
    Tap("closeBtn", 1.0);  // the edit bar's "Done"

    // Paid, placed, the old sofa in storage, the bar closed.
    EXPECT_EQ(g.PlayerHeart(), 5000 - price);
    // The slot as the lounge draws it. The map entry checked below is the player's own record, and
    // the two have to agree.
    const auto& slot = Systems(g).loungeController->itemInMaps[kSofaSlot];
    EXPECT_TRUE(catnook::AreaQueries::IsDrawn(slot));
    EXPECT_EQ(slot.type, kSofa);
    EXPECT_EQ(slot.itemIndex, kLoveseat);
    EXPECT_EQ(g.Map().items[kSofaSlot], (LoungeMapItem{true, LoungeItemType::Sofa, kLoveseat, kSofaSlot}));
    // The expected list is built from the old one: the family sofa stays where it was but turns to
    // Unlock, and the loveseat is added at the end as Equipped. Vectors compare in order, so three
    // owned items must become four with the new one last.
    std::vector<PlayerLoungeItem> ownedAfter = ownedBefore;
    for (auto& item : ownedAfter)
        if (item.type == LoungeItemType::Sofa && item.itemIndex == kFamilySofa) item.state = ItemState::Unlock;
    ownedAfter.push_back({LoungeItemType::Sofa, kLoveseat, ItemState::Equipped});
    EXPECT_EQ(g.LoungeItems(), ownedAfter);
    EXPECT_FALSE(catnook::UIEditMode::ins->isOnEditMode);
    EXPECT_FALSE(g.isCanEdit) << "the lounge takes no more taps on its furniture";
    EXPECT_FALSE(Shown(&Hint(kSofaSlot).Object()));

    // The shop is back and shows the offer as bought.
    ASSERT_TRUE(Shown(&Shop().Object()));
    EXPECT_TRUE(Shown(offer->boughtGo));
    EXPECT_FALSE(Shown(&offer->buyBtn->Object()));

    // The live game could be right while the save is stale, so the same values are read back. At a
    // price of 300, both would have to show 4700 hearts.
    const auto saved = testing_support::SavedGame(scene);
    EXPECT_EQ(saved->PlayerHeart(), 5000 - price);
    EXPECT_EQ(saved->Map().items, g.Map().items);
    EXPECT_EQ(saved->LoungeItems(), ownedAfter);
}

TEST_F(GameScenePurchaseTest, DoneWaitsUntilTheBoughtPieceIsDropped) {
    const int price = Systems(g).loungeController->visualData->data[kSofa].items[kLoveseat].cost;
    g.PlayerHeart(5000);
    const std::vector<PlayerLoungeItem> ownedBefore = g.LoungeItems();
    // Plain auto makes a copy here; with auto& the later comparison would set the live map against
    // itself.
    const auto mapBefore = g.Map().items;
    Tap("menuBtn");
    Tap("shopBtn");
    Tap("loungeBtn", 1.0);
    TapOn(scene, Tab("Seats & Tables").btn->Object());
    scene.harness().Advance(0.2);
    TapOn(scene, Offer(kSofa, kLoveseat)->buyBtn->Object());
    scene.harness().Advance(0.5);
    ASSERT_TRUE(catnook::UIEditMode::ins->isEditFromShop);

    // Done before a place is tapped: nothing is paid, placed or recorded.
    engine::ui::Button& done = *catnook::UIEditMode::ins->closeBtn;
    EXPECT_FALSE(done.Interactable());
    // The tap is made even though the button reports itself disabled, and waits as long as a real
    // confirm does, so a late payment would show up too.
    Tap("closeBtn", 1.0);
    EXPECT_TRUE(catnook::UIEditMode::ins->isEditFromShop) << "the bar waits for a place";
    EXPECT_EQ(g.PlayerHeart(), 5000);
    EXPECT_EQ(g.LoungeItems(), ownedBefore);
    EXPECT_EQ(g.Map().items, mapBefore);

    // Once dropped, Done confirms as usual.
    TapOn(scene, Hint(kSofaSlot).Object());
    scene.harness().Advance(0.3);
    EXPECT_TRUE(done.Interactable());
    Tap("closeBtn", 1.0);
    EXPECT_EQ(g.PlayerHeart(), 5000 - price);
    EXPECT_EQ(g.Map().items[kSofaSlot], (LoungeMapItem{true, LoungeItemType::Sofa, kLoveseat, kSofaSlot}));
    EXPECT_FALSE(catnook::UIEditMode::ins->isOnEditMode);
}

// Cancels after the sofa has been dropped on its slot, when there is already a preview to undo.
TEST_F(GameScenePurchaseTest, ACancelledPurchaseLeavesTheHouseAndTheSaveAsTheyWere) {
    g.PlayerHeart(5000);
    const auto mapBefore = g.Map().items;
    const auto ownedBefore = g.LoungeItems();

    Tap("menuBtn");
    Tap("shopBtn");
    Tap("loungeBtn", 1.0);
    // No tab is tapped first, so the shop has to open on one that lists the seats; otherwise Offer
    // gives null and this line dereferences it.
    TapOn(scene, Offer(kSofa, kLoveseat)->buyBtn->Object());
    scene.harness().Advance(0.5);
    TapOn(scene, Hint(kSofaSlot).Object());
    scene.harness().Advance(0.3);
    Tap("cancelBtn", 1.0);

    EXPECT_EQ(g.PlayerHeart(), 5000);
    EXPECT_EQ(g.Map().items, mapBefore);
    EXPECT_EQ(g.LoungeItems(), ownedBefore);
    const auto& slot = Systems(g).loungeController->itemInMaps[kSofaSlot];
    ASSERT_TRUE(catnook::AreaQueries::IsDrawn(slot));
    EXPECT_EQ(slot.itemIndex, kFamilySofa);
    EXPECT_TRUE(slot.item->sr->Enabled()) << "the sofa that made way shows again";
    EXPECT_TRUE(Shown(&Shop().Object()));
    // The offer is looked up afresh and must still be for sale, the opposite of what a confirmed
    // purchase leaves.
    EXPECT_TRUE(Shown(&Offer(kSofa, kLoveseat)->buyBtn->Object()));

    const auto saved = testing_support::SavedGame(scene);
    EXPECT_EQ(saved->PlayerHeart(), 5000);
    EXPECT_EQ(saved->Map().items, mapBefore);
    EXPECT_EQ(saved->LoungeItems(), ownedBefore);
}

}  // namespace
