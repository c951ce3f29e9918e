/*
 * Tests the storage window: which owned records its tabs list, and what happens when an entry is
 * tapped and placed through the edit bar. The fixture gives the player a small mixed collection,
 * and the helpers read the window as a player would, by visible names and highlighted tab.
 * Placement tests follow a round trip, in which the tap hides the window, the bar receives an
 * outcome, and the window returns with a list built from the changed records. Later tests address
 * records by their position in the collection, so its order matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/EditModeFixture.h"
#include "game/shop/UIMine.h"
#include "game/shop/UIMineItem.h"
#include "game/shop/UIMineView.h"
#include "support/LogLines.h"

namespace testing_support {
namespace {

using catnook::AreaType;
using catnook::ItemState;
using catnook::LoungeItemType;
using catnook::UIEditMode;
using catnook::UIMine;
using Strings = std::vector<std::string>;

class UIMineTest : public EditModeFixture {
protected:
    UIMineTest() {
        catnook::GameManager& g = game.game();
        // Types are mixed and variants out of order, so that sorting can be told from keeping the
        // order. Tests use the positions: 1 is the equipped BanChinh and 4 the second Sofa, so a
        // new record belongs at the end.
        g.LoungeItems({{LoungeItemType::Sofa, 1, ItemState::Unlock},
                       {LoungeItemType::BanChinh, 2, ItemState::Equipped},
                       {LoungeItemType::Den, 0, ItemState::Unlock},
                       {LoungeItemType::BanChinh, 3, ItemState::Unlock},
                       {LoungeItemType::Sofa, 0, ItemState::Unlock}});
        g.GardenItems({{catnook::GardenItemType::Cay, 0, ItemState::Unlock}});
        // Floor 2 stands before floor 0, so a list sorted by index would differ from one in the
        // order of ownership.
        g.PlayerUnlockFloors({2, 0});
        g.PlayerUnlockWalls({1});
        g.PlayerUnlockBowl({0, 1, 2});
        // The slots must exist before a test sets a bowl in one of them by index.
        g.FoodFloor().items.assign(11, {});
        g.areaType = AreaType::Main;
    }

    UIMine& mine() { return *catnook::UIPopup::As<UIMine>(popup().mine); }
    // The names of the entries shown, top to bottom.
    Strings Listed() {
        Strings names;
        for (engine::GameObject* child : mine().view->content->Children()) {
            // Entries not in use remain children of the list but are inactive, and counting them
            // would report names the player cannot see.
            if (!child->ActiveSelf()) continue;
            names.push_back(child->GetComponent<catnook::UIMineItem>()->itemName->GetText());
        }
        return names;
    }
    catnook::UIMineItem& Entry(const std::string& name) {
        // Returns the first visible entry with the name. A hidden one is passed over even if its
        // text matches, and a name not found ends the test with an exception.
        for (catnook::UIMineItem* item : mine().view->itemGo->Entries())
            if (item->Object().ActiveSelf() && item->itemName->GetText() == name) return *item;
        throw std::runtime_error("no entry " + name);
    }
    int SelectedTab() {
        int selected = -1;
        // Gives -1 when no tab is highlighted and -2 when several are, so neither can pass for a
        // real tab. If tabs 1 and 4 were both lit, the value would go from -1 to 1 and then to -2.
        for (size_t i = 0; i < mine().tabItems.size(); ++i)
            if (mine().tabItems[i]->selectGo->ActiveSelf()) selected = selected == -1 ? static_cast<int>(i) : -2;
        return selected;
    }
    // Goes through the button, as a tap would, so the window also remembers the tab in curIndex.
    void TapTab(int i) { mine().tabItems[static_cast<size_t>(i)]->btn->Click(); }
    const std::string& LoungeName(LoungeItemType type, int index) {
        return Catalogue().lounge.visualData[type].items[static_cast<size_t>(index)].itemName;
    }
};

TEST_F(UIMineTest, LoungeTabListsStoredItemsByTypeKeepingTheirOrderWithinAType) {
    mine().OnShow();
    // From the five records, BanChinh 2 is dropped because it is equipped. The rest are grouped by
    // type, and Sofa 1 stays ahead of Sofa 0 because its record comes first.
    EXPECT_EQ(Listed(), (Strings{LoungeName(LoungeItemType::BanChinh, 3), LoungeName(LoungeItemType::Sofa, 1),
                                 LoungeName(LoungeItemType::Sofa, 0), LoungeName(LoungeItemType::Den, 0)}));
    EXPECT_EQ(SelectedTab(), 0);
    EXPECT_EQ(mine().tabItems.size(), 6u);
}

TEST_F(UIMineTest, AnItemPutBackIntoStorageIsListedAgain) {
    mine().OnShow();
    const size_t before = Listed().size();
    game.game().LoungeItems()[1].state = ItemState::Unlock;  // what the lounge does on storing it
    mine().OnShow();
    EXPECT_EQ(Listed().size(), before + 1);
    // BanChinh 2 is listed before BanChinh 3 because its record stands earlier, not because it was
    // stored last.
    EXPECT_EQ(Listed().front(), LoungeName(LoungeItemType::BanChinh, 2));
}

TEST_F(UIMineTest, PatternsTabListsEveryOwnedFloorThenWall) {
    mine().OnShow();
    TapTab(4);
    const auto& floors = Catalogue().floorData.infos;
    // Floors come in the order they were unlocked, 2 and then 0, and the one wall follows them.
    EXPECT_EQ(Listed(), (Strings{floors[2].patternName, floors[0].patternName,
                                 Catalogue().wallData.infos[1].patternName}));
    EXPECT_EQ(SelectedTab(), 4);
}

TEST_F(UIMineTest, ABowlOnTheFoodFloorIsNotListedUntilItIsTakenOff) {
    auto& slot = game.game().FoodFloor().items[3];
    slot.isHasBowl = true;
    slot.bowlIndex = 1;
    const auto& bowls = Catalogue().bowlData.data;

    mine().OnShowBowls();
    EXPECT_EQ(Listed(), (Strings{bowls[0].bowlName, bowls[2].bowlName}));
    EXPECT_EQ(SelectedTab(), catnook::UIMine::kBowlsTab);

    // The slot keeps its bowlIndex of 1, so it is the flag alone that decides whether bowl 1
    // counts as laid out.
    slot.isHasBowl = false;
    TapTab(5);
    EXPECT_EQ(Listed(), (Strings{bowls[0].bowlName, bowls[1].bowlName, bowls[2].bowlName}));
}

TEST_F(UIMineTest, AnEmptyTabSaysSoAndATabWithEntriesDoesNot) {
    // Every bowl on the food floor: the bowls tab empties too.
    auto& slots = game.game().FoodFloor().items;
    // Bowls 0, 1 and 2 are the whole collection, so laying them out in the first three slots
    // leaves nothing for tab 5.
    for (int bowl = 0; bowl < 3; ++bowl) {
        slots[static_cast<size_t>(bowl)].isHasBowl = true;
        slots[static_cast<size_t>(bowl)].bowlIndex = bowl;
    }
    struct Case {
        int tab;
        bool empty;
    };
    // The order moves between filled and empty tabs in both directions, so the note has to
    // disappear again as well as appear.
    const Case cases[] = {{1, false}, {2, true}, {3, true}, {0, false}, {5, true}, {4, false}, {2, true}};
    mine().OnShow();
    // The same object is watched throughout, so a note left over from the previous tab would be
    // noticed.
    const engine::GameObject& note = *mine().view->emptyGo;
    EXPECT_FALSE(note.ActiveSelf());
    EXPECT_EQ(note.GetComponent<engine::ui::Text>()->GetText(), "Nothing here yet");
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab));
        TapTab(c.tab);
        EXPECT_EQ(Listed().empty(), c.empty);
        EXPECT_EQ(note.ActiveSelf(), c.empty);
    }
}

TEST_F(UIMineTest, UnknownTabTextIsRejected) {
    EXPECT_THROW(mine().view->OnShow("Attic"), std::out_of_range);
}

TEST_F(UIMineTest, OwnedRecordsMissingFromTheCatalogueAreSkippedWithALog) {
    // Created before the window is shown, so that it is there when the errors are written.
    LogLines log;
    game.game().LoungeItems().push_back({LoungeItemType::Sofa, 99, ItemState::Unlock});
    game.game().PlayerUnlockBowl().push_back(500);
    mine().OnShow();
    // The four stored lounge items are still listed, so one bad record does not cost the player
    // the others.
    EXPECT_EQ(Listed().size(), 4u);
    mine().OnShowBowls();
    EXPECT_EQ(Listed().size(), 3u);
    EXPECT_TRUE(log.HasError("variant 99 is not in the catalogue"));
    EXPECT_TRUE(log.HasError("bowl 500 is not in the catalogue"));
}

TEST_F(UIMineTest, ConfirmingAPlacementEquipsTheRecordAndReturnsOnTheLastTab) {
    mine().OnShow();
    harness.Advance(0.3);
    area.calls.clear();

    Entry(LoungeName(LoungeItemType::Sofa, 0)).btn->Click();
    // The arguments are type and variant: Sofa is type 2, and variant 0 was tapped.
    EXPECT_EQ(area.calls, Strings{"OnSelectItemFromShop(2, 0)"});
    EXPECT_TRUE(bar().isEditFromShop);
    harness.Advance(0.3);
    EXPECT_FALSE(Shown(&mine()));

    // Closing the bar is how a placement is accepted, in contrast to CancelSelect and MoveMine in
    // the next test.
    bar().OnClose();
    harness.Frames(1);
    harness.Advance(0.3);
    // Position 4 is the Sofa of variant 0 that was tapped. Position 0 has the same type, so
    // checking it shows that the record was matched by variant too.
    EXPECT_EQ(game.game().LoungeItems()[4].state, ItemState::Equipped);
    EXPECT_EQ(game.game().LoungeItems()[0].state, ItemState::Unlock);  // the other sofa stays
    EXPECT_TRUE(Shown(&mine()));
    // One of the four stored items is now in the lounge.
    EXPECT_EQ(Listed().size(), 3u);
    EXPECT_FALSE(general().isOnShow);
}

TEST_F(UIMineTest, CancellingOrStoringAPlacementChangesNothing) {
    for (bool store : {false, true}) {
        SCOPED_TRACE(store ? "storage button" : "cancel");
        // Copied anew in both passes, because the second pass runs on the same player and window
        // as the first.
        const auto items = game.game().LoungeItems();
        mine().OnShow();
        Entry(LoungeName(LoungeItemType::Den, 0)).btn->Click();
        if (store) bar().MoveMine();
        else bar().CancelSelect();
        harness.Frames(1);
        harness.Advance(0.3);
        EXPECT_EQ(game.game().LoungeItems(), items);
        EXPECT_TRUE(Shown(&mine()));
        EXPECT_EQ(Listed().size(), 4u);
    }
}

TEST_F(UIMineTest, AnItemOfAnotherAreaFlashesThereFirstAndTheWindowComesBackWhereItWas) {
    mine().OnShow();
    TapTab(1);  // garden
    mine().view->rect->SetVerticalNormalizedPosition(0.5f);
    calls.clear();
    area.calls.clear();

    Entry(Catalogue().garden.visualData[catnook::GardenItemType::Cay].items[0].itemName).btn->Click();
    EXPECT_TRUE(area.calls.empty());  // nothing before full white
    harness.Advance(0.2);
    // The switch to the garden must be the first thing logged after the tap, and the garden then
    // gets its item.
    EXPECT_EQ(calls.front(), "SetController Garden");
    EXPECT_EQ(area.calls, Strings{"OnSelectItemFromShop(3, 0)"});

    bar().CancelSelect();
    harness.Frames(1);
    EXPECT_EQ(SelectedTab(), 1);
    EXPECT_EQ(mine().curIndex, 1);

    // A fresh opening starts on the lounge, but the last tapped tab is kept.
    mine().OnClose();
    mine().OnShow();
    // The highlighted tab and curIndex differ on purpose here: opening the window shows tab 0
    // without counting as a tap, so the remembered tab stays 1.
    EXPECT_EQ(SelectedTab(), 0);
    EXPECT_EQ(mine().curIndex, 1);
}

struct PatternCase {
    AreaType from;
    bool flashesToLounge;
};

class UIMinePatternTest : public UIMineTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(UIMinePatternTest, APatternGoesToTheLoungeOrBedroomThePlayerIsIn) {
    game.game().areaType = GetParam().from;
    mine().OnShow();
    TapTab(4);
    calls.clear();
    area.calls.clear();

    Entry(Catalogue().floorData.infos[2].patternName).btn->Click();
    harness.Advance(0.2);
    // Both sides are truth values, so the line also checks that no switch to the lounge happens
    // when none is expected. The test for an empty log comes first because front() must not be
    // called on an empty vector.
    EXPECT_EQ(!calls.empty() && calls.front() == "SetController Main", GetParam().flashesToLounge);
    EXPECT_EQ(area.calls, Strings{"OnChangeFloorWallOnEdit(0, 2)"});

    // No time passes after this call, so the whole sequence checked below has to happen within the
    // close itself.
    bar().OnClose();
    // The window comes back (the bar gives way) before the hints go.
    EXPECT_EQ(area.calls, (Strings{"OnChangeFloorWallOnEdit(0, 2)", "OnPutFromMine(0, 2)", "OnExitCollider2D()",
                                   "HiddenHint()"}));
}

INSTANTIATE_TEST_SUITE_P(Areas, UIMinePatternTest,
                         ::testing::Values(PatternCase{AreaType::Main, false}, PatternCase{AreaType::Bedroom, false},
                                           PatternCase{AreaType::Garden, true}, PatternCase{AreaType::Rooftop, true}),
                         [](const auto& info) { return AreaName(info.param.from); });

TEST_F(UIMineTest, ACancelledPatternIsRedrawnOnceTheWindowIsBack) {
    mine().OnShow();
    TapTab(4);
    Entry(Catalogue().wallData.infos[1].patternName).btn->Click();
    // The player is in the lounge, so the preview was already requested during the click. Clearing
    // now leaves just the calls made by the cancel.
    area.calls.clear();

    bar().CancelSelect();
    EXPECT_EQ(area.calls, (Strings{"OnExitCollider2D()", "HiddenHint()"}));
    // The old wall is drawn again during this wait and not at the cancel. The argument 1 stands
    // for a wall.
    harness.Advance(0.3);
    EXPECT_EQ(area.calls.back(), "OnCancelPutFloorOrWall(1)");
}

}  // namespace
}  // namespace testing_support
