/*
 * Tests the cat-box shop with its two tabs, cats and bowls. Open reaches it from the shop's first
 * page, and the tests then find entries among the active objects and press their buttons. A cat is
 * paid for and owned at the click, and the opening animation only reveals it afterwards. A bowl is
 * instead placed on the food floor first and paid for only when the edit bar keeps it. Ownership
 * and hearts are read from the player's state, and visibility from the entries themselves.
 */
#include "game/shop/catbox/UIBoxCatShop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Config.h"
#include "game/shop/catbox/BoxAnimation.h"
#include "game/shop/catbox/UIBoxCatItem.h"
#include "game/shop/catbox/UIOpenBox.h"
#include "game/shop/catbox/UIPopupBuyCat.h"
#include "game/ui/RigPortrait.h"
#include "game/shop/ShopFixture.h"
#include "support/GameState.h"

namespace catnook {
namespace {

// A cat already living in the house. Its state stays at PlayerCat's default, and both lists have
// three elements, the same length a newly bought cat gets.
PlayerCat HouseCat(int index) {
    PlayerCat cat;
    cat.catIndex = index;
    cat.timeCount = 3000;
    cat.game.timeCounts = {10, 10, 10};
    cat.game.miniGameIndexs = {0, 1, 2};
    return cat;
}

// The cat-box shop opened from the shop's first page, as the player does.
class BoxCatShopTest : public testing_support::ShopFixture {
protected:
    UIBoxCatShop& boxes() { return *UIPopup::As<UIBoxCatShop>(popup().boxCatShop); }

    void Open() {
        tab().OnShow();
        harness.Advance(0.3);
        harness.Tap("catBoxBtn");
        harness.Advance(1);
        // Forgets the sounds of getting here, so tests can compare the complete record of what
        // they do themselves.
        calls.clear();
    }
    // Returns only entries that are active, so the result is empty while the bowls tab is open.
    // The order is that of the search and is compared with the configured order below.
    std::vector<UIBoxCatItem*> Cats() {
        std::vector<UIBoxCatItem*> entries;
        for (engine::GameObject* o : harness.GetWorld().FindAllActive("boxCatItem"))
            if (auto* entry = o->GetComponent<UIBoxCatItem>()) entries.push_back(entry);
        return entries;
    }
    UIBoxCatItem& Entry(int catIndex) {
        for (UIBoxCatItem* entry : Cats())
            if (entry->info.index == catIndex) return *entry;
        throw std::logic_error("no entry for cat " + std::to_string(catIndex));
    }
    std::vector<UIShopRenovationItem*> Bowls() {
        std::vector<UIShopRenovationItem*> entries;
        // Other parts of the shop can hold objects of this name too. The parent check keeps only
        // those that belong to the cat-box shop.
        for (engine::GameObject* o : harness.GetWorld().FindAllActive("renovationGo"))
            if (auto* entry = o->GetComponent<UIShopRenovationItem>(); entry && o->GetComponentInParent<UIBoxCatShop>() == &boxes())
                entries.push_back(entry);
        return entries;
    }
    // Long enough for the box to drop in, wobble and burst open.
    void WaitForTheBox() { harness.Advance(4); }

    // All signs of an unsold entry together: buy button, no cat picture, the neutral name, the
    // price and frame 0. The cat's real name must not be visible.
    static bool ShowsBox(UIBoxCatItem& entry) {
        return Shown(entry.buyBtn) && !Shown(&entry.graphic->Object()) && entry.itemName->GetText() == "Random CatBox" &&
               entry.costTxt->GetText() == "500" && entry.frame->Sprite() == entry.sps[0];
    }
    // The counterpart for an owned cat. Skins are numbered from one and cats from zero, so cat 2
    // wears skin "3". The alpha must be exactly 1, so a cat still fading in doesn't pass.
    static bool ShowsCat(UIBoxCatItem& entry, const std::string& name) {
        return !Shown(entry.buyBtn) && Shown(&entry.graphic->Object()) && entry.itemName->GetText() == name &&
               entry.frame->Sprite() == entry.sps[1] && entry.graphic->anim->SkinName() == std::to_string(entry.info.index + 1) &&
               entry.graphic->group->Alpha() == 1.0f;
    }
};

TEST_F(BoxCatShopTest, IsHiddenAtStartAndOpensOnTheCatsTabFromTheShopsFirstPage) {
    EXPECT_FALSE(boxes().Object().ActiveSelf()) << "put away with the other popups";
    Open();
    EXPECT_TRUE(Shown(&boxes()));
    EXPECT_FLOAT_EQ(boxes().group->Alpha(), 1.0f);
    EXPECT_FALSE(Shown(boxes().flashIm)) << "the flash is over";
    EXPECT_FALSE(Shown(popup().shoppingTab)) << "the first page made way";
    EXPECT_FALSE(Shown(ui->general->menuBtn)) << "no navigation bar over the shop";
    // Sprite 1 marks the selected tab and sprite 0 the other. The selected tab's button is also
    // disabled, so it can't be pressed again.
    EXPECT_EQ(boxes().catBtnIm->Sprite(), boxes().catSprites[1]);
    EXPECT_EQ(boxes().bowlBtnIm->Sprite(), boxes().bowlSprites[0]);
    EXPECT_FALSE(boxes().catBtn->Interactable());
    EXPECT_TRUE(boxes().bowlBtn->Interactable());
    EXPECT_FLOAT_EQ(boxes().rect->HorizontalNormalizedPosition(), 1.0f) << "scrolled to the right end";
}

TEST_F(BoxCatShopTest, EveryCatIsSoldOnceAndEachBoxYieldsTheCatOfItsEntry) {
    // Two cats are owned beforehand to show that they are listed as cats and left out of the sale.
    player().PlayerUnlockCat().push_back(HouseCat(2));
    player().PlayerUnlockCat().push_back(HouseCat(5));
    player().PlayerHeart(100000);
    Open();

    std::vector<int> listed;
    for (UIBoxCatItem* entry : Cats()) listed.push_back(entry->info.index);
    std::vector<int> configured;
    for (const CatInfo& info : content.catData.data) configured.push_back(info.index);
    // Both the order and the number have to match. The loop below relies on finding an entry for
    // every configured cat.
    ASSERT_EQ(listed, configured) << "one entry per cat, in the configured order";
    EXPECT_TRUE(ShowsCat(Entry(2), content.catData.GetInfo(2).catName));
    EXPECT_TRUE(ShowsCat(Entry(5), content.catData.GetInfo(5).catName));

    for (const CatInfo& info : content.catData.data) {
        UIBoxCatItem& entry = Entry(info.index);
        if (info.index == 2 || info.index == 5) continue;
        ASSERT_TRUE(ShowsBox(entry)) << info.catName;
        // Presses this entry's own button; a tap by name would have to choose among many buttons
        // called buyBtn.
        entry.buyBtn->Click();
        // A bought cat is appended, so back() is the new one. It is checked before the box opens,
        // since ownership doesn't wait for the animation.
        EXPECT_EQ(player().PlayerUnlockCat().back().catIndex, info.index);
        WaitForTheBox();
        EXPECT_EQ(boxes().buyCat->catName->GetText(), info.catName);
        EXPECT_EQ(boxes().buyCat->graphic->anim->SkinName(), std::to_string(info.index + 1));
        EXPECT_TRUE(ShowsCat(entry, info.catName));
        // The result window is closed before the next purchase, so each round starts from the
        // plain list.
        boxes().buyCat->okBtn->Click();
        EXPECT_FALSE(Shown(boxes().buyCat));
    }
    // Counts owned cats by index. As many keys as configured cats, each with a count of 1, means
    // none is missing and none was sold twice.
    std::map<int, int> owned;
    for (const PlayerCat& cat : player().PlayerUnlockCat()) ++owned[cat.catIndex];
    EXPECT_EQ(owned.size(), content.catData.data.size());
    for (const auto& [index, count] : owned) EXPECT_EQ(count, 1) << "cat " << index;
    // The two cats owned at the start cost nothing. With ten cats configured, for example, eight
    // would be bought for 4000, leaving 96000.
    EXPECT_EQ(player().PlayerHeart(), 100000 - 500 * static_cast<int>(content.catData.data.size() - 2));
    for (UIBoxCatItem* entry : Cats()) EXPECT_FALSE(Shown(entry->buyBtn)) << "nothing left to sell";
}

TEST_F(BoxCatShopTest, WithOneHeartTooFewTheBoxOnlyClicks) {
    player().PlayerHeart(Config::CatCost - 1);
    Open();
    // A snapshot of the whole player state, so any side effect of the refused purchase shows, not
    // only a change in hearts or cats.
    const engine::Json before = testing_support::StateOf(player());
    UIBoxCatItem& entry = *Cats().front();
    entry.buyBtn->Click();
    harness.Advance(1);
    // The ordinary click sound alone; the reward sound belongs to a successful purchase.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0"}));
    EXPECT_EQ(testing_support::StateOf(player()), before);
    EXPECT_FALSE(Shown(boxes().openBox));
    EXPECT_TRUE(ShowsBox(entry));
}

TEST_F(BoxCatShopTest, FiveHundredHeartsBuyAFullCatWithItsFirstCountersAndOpenTheBoxInOrder) {
    player().PlayerHeart(Config::CatCost);
    Open();
    UIBoxCatItem& entry = *Cats().front();
    // A copy, taken before the purchase changes the entry, to compare the result with.
    const CatInfo info = entry.info;
    entry.buyBtn->Click();

    // The reward sound replaces the click sound: there must be no "sound 0" next to it.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 3"})) << "the reward sound";
    EXPECT_EQ(player().PlayerHeart(), 0);
    ASSERT_EQ(player().PlayerUnlockCat().size(), 1u);
    const PlayerCat& cat = player().PlayerUnlockCat().front();
    EXPECT_EQ(cat.catIndex, info.index);
    EXPECT_EQ(cat.state, PlayerCatState::Full);
    EXPECT_EQ(cat.timeCount, 5400);
    EXPECT_EQ(cat.game.timeCounts, (std::vector<int>{600, 600, 600}));
    ASSERT_EQ(cat.game.miniGameIndexs.size(), 3u);
    // Putting the three indices in a set drops repeats, so a size of 3 means three different mini
    // games. The loop below checks that each comes from the configured list.
    EXPECT_EQ(std::set<int>(cat.game.miniGameIndexs.begin(), cat.game.miniGameIndexs.end()).size(), 3u);
    for (int game : cat.game.miniGameIndexs)
        EXPECT_NE(std::find(Config::MiniGameForHouseCats.begin(), Config::MiniGameForHouseCats.end(), game),
                  Config::MiniGameForHouseCats.end());
    EXPECT_FALSE(cat.isKhoO);

    // The box plays its clips one after the other; the cat shows only once it is out.
    EXPECT_TRUE(Shown(boxes().openBox));
    // This HUD button is hidden for as long as the box is open and has to return afterwards.
    EXPECT_FALSE(Shown(ui->general->moreLoveBtn));
    std::vector<std::string> clips;
    // Steps one frame at a time so that no clip is missed. The limit of 240 frames ends the loop
    // if the box never closes, and the check after it then fails.
    for (int frame = 0; frame < 240 && Shown(boxes().openBox); ++frame) {
        const std::string& clip = boxes().openBox->anim->Current();
        // A clip lasts many frames, so its name is stored only when it differs from the last one.
        // Twenty frames of BoxIdle add a single element.
        if (clips.empty() || clips.back() != clip) clips.push_back(clip);
        // Until the result window appears, the list behind the box must not give away which cat is
        // coming.
        if (!Shown(boxes().buyCat)) {
            EXPECT_TRUE(ShowsBox(entry)) << clip;
        }
        harness.Frames(1);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"BoxAppear", "BoxIdle", "OpenBoxClose"}));
    EXPECT_FALSE(Shown(boxes().openBox));
    EXPECT_TRUE(Shown(ui->general->moreLoveBtn));
    EXPECT_TRUE(Shown(boxes().buyCat));
    EXPECT_EQ(boxes().buyCat->catName->GetText(), info.catName);
    EXPECT_TRUE(ShowsCat(entry, info.catName));
}

TEST_F(BoxCatShopTest, BuyingTheBoxOfACatThatVisitsAsAStraySendsTheStrayAway) {
    player().PlayerHeart(Config::CatCost);
    // Two strays, cats 3 and 20. Only cat 3 is bought, so cat 20 shows that the other visitor is
    // left alone.
    player().PlayerWildCatData().data = {{3, 600, AreaType::Main, 2, 0, 5}, {20, 600, AreaType::Main, 2, 1, 7}};
    Open();
    EXPECT_TRUE(ShowsBox(Entry(3))) << "the box looks only at the house cats";
    Entry(3).buyBtn->Click();
    ASSERT_EQ(player().PlayerUnlockCat().size(), 1u);
    EXPECT_EQ(player().PlayerUnlockCat()[0].catIndex, 3);
    // The stray leaves at the click, with no clock step in between; otherwise the same cat would
    // be a visitor and a house cat at once.
    ASSERT_EQ(player().PlayerWildCatData().data.size(), 1u);
    EXPECT_EQ(player().PlayerWildCatData().data[0].catIndex, 20);
}

TEST_F(BoxCatShopTest, ACatThatLeftIsOfferedAsABoxAgain) {
    player().PlayerUnlockCat().push_back(HouseCat(3));
    Open();
    EXPECT_TRUE(ShowsCat(Entry(3), content.catData.GetInfo(3).catName));
    boxes().closeBtn->Click();
    harness.Advance(1);
    player().PlayerUnlockCat().clear();  // what a cat nobody fed does at the end of its wait
    // Closing led back to the first page, so its cat-box button is at hand. The reopened list must
    // be built from the current state and not kept from before.
    harness.Tap("catBoxBtn");
    harness.Advance(1);
    EXPECT_TRUE(ShowsBox(Entry(3)));
}

TEST_F(BoxCatShopTest, ClosingFadesTheCatsOutAndGoesBackToTheShopsFirstPage) {
    player().PlayerUnlockCat().push_back(HouseCat(4));
    Open();
    // The reference stays in use after closing: the entry is hidden with the shop, not destroyed,
    // so its alpha can still be read.
    UIBoxCatItem& owned = Entry(4);
    boxes().closeBtn->Click();
    EXPECT_EQ(calls.front(), "sound 0");
    // Stops partway through the fade, where the alpha must lie strictly between 0 and 1. The next
    // step carries it past the end.
    harness.Advance(0.1);
    EXPECT_GT(owned.graphic->group->Alpha(), 0.0f);
    EXPECT_LT(owned.graphic->group->Alpha(), 1.0f);
    harness.Advance(0.3);
    EXPECT_FLOAT_EQ(owned.graphic->group->Alpha(), 0.0f);
    EXPECT_FALSE(Shown(&boxes()));
    EXPECT_TRUE(Shown(popup().shoppingTab));
    EXPECT_TRUE(popup().isOnShow) << "the first page holds the popup slot";
}

TEST_F(BoxCatShopTest, ANewPlayerOwnsBowlsZeroToFourOnTheBowlsTab) {
    Open();
    harness.Tap("bowlBtn");
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0"}));
    harness.Advance(1);
    EXPECT_TRUE(Cats().empty());
    const std::vector<UIShopRenovationItem*> bowls = Bowls();
    ASSERT_EQ(bowls.size(), content.bowlData.data.size());
    // Without more bowls than a new player owns, the loop would never see one that is for sale.
    ASSERT_GT(bowls.size(), static_cast<size_t>(CatBowlData::kNewPlayerBowls)) << "something left to buy";
    for (size_t i = 0; i < bowls.size(); ++i) {
        // The first kNewPlayerBowls indices are owned, 0 to 4 as the test's name says, and
        // everything from there on has to be bought.
        const bool owned = i < static_cast<size_t>(CatBowlData::kNewPlayerBowls);
        EXPECT_EQ(bowls[i]->index, static_cast<int>(i));
        EXPECT_EQ(bowls[i]->renoType, UIShopRenovationItem::kBowl);
        EXPECT_EQ(bowls[i]->cost, content.bowlData.data[i].cost);
        EXPECT_EQ(bowls[i]->itemName->GetText(), content.bowlData.data[i].bowlName);
        EXPECT_EQ(Shown(bowls[i]->boughtGo), owned) << "bowl " << i;
        EXPECT_EQ(Shown(bowls[i]->buyBtn), !owned) << "bowl " << i;
    }
    EXPECT_EQ(boxes().catBtnIm->Sprite(), boxes().catSprites[0]);
    EXPECT_EQ(boxes().bowlBtnIm->Sprite(), boxes().bowlSprites[1]);
    EXPECT_TRUE(boxes().catBtn->Interactable());
    EXPECT_FALSE(boxes().bowlBtn->Interactable());

    harness.Tap("catBtn");
    harness.Advance(1);
    EXPECT_EQ(Cats().size(), content.catData.data.size());
    EXPECT_TRUE(Bowls().empty());
}

// The edit bar's three endings of a bowl bought on the bowls tab.
enum class Ending { Confirm, KeepInStorage, Cancel };

// One way of leaving the edit bar, and whether the bowl should be owned and paid for after it.
struct BowlEnding {
    const char* name;
    Ending end;
    bool bought;
};

class BowlEndingTest : public BoxCatShopTest, public ::testing::WithParamInterface<BowlEnding> {};

TEST_P(BowlEndingTest, ABowlForExactlyItsPriceIsOwnedAndPaidOnlyWhenKept) {
    const BowlEnding& c = GetParam();
    Open();
    harness.Tap("bowlBtn");
    harness.Advance(1);
    // The last bowl lies beyond those a new player owns, which the next line confirms before
    // anything is bought.
    UIShopRenovationItem& bowl = *Bowls().back();
    ASSERT_TRUE(Shown(bowl.buyBtn));
    // Exactly the price, so a kept bowl must leave 0 hearts and a cancelled one the full amount.
    player().PlayerHeart(bowl.cost);
    // Copied by value: the player's own list changes when the bowl is kept.
    const std::vector<int> owned = player().PlayerUnlockBowl();

    bowl.buyBtn->Click();
    // Just past the flash's fade-in, when the player must already have been moved to the food
    // floor with the bowl handed over.
    harness.Advance(ui->kFlashIn + 0.02);
    EXPECT_EQ(player().areaType, AreaType::FoodFloor) << "placed on the food floor";
    // Comparing the full list means the bowl is handed over once, and nothing else is asked of
    // that area.
    EXPECT_EQ(area(AreaType::FoodFloor).calls,
              (std::vector<std::string>{"OnSelectItemFromShop(-1, " + std::to_string(bowl.index) + ")"}));
    harness.Advance(0.5);
    EXPECT_FALSE(Shown(&boxes())) << "the shop makes way for the edit bar";

    switch (c.end) {
        case Ending::Confirm: Confirm(); break;
        case Ending::KeepInStorage: KeepInStorage(); break;
        case Ending::Cancel: Cancel(); break;
    }
    // A kept bowl goes to the end of the owned list, whether it was placed or stored. Cancelling
    // leaves the list as it was.
    std::vector<int> expected = owned;
    if (c.bought) expected.push_back(bowl.index);
    EXPECT_EQ(player().PlayerUnlockBowl(), expected);
    EXPECT_EQ(player().PlayerHeart(), c.bought ? 0 : bowl.cost);
    // Read before the clock moves on, so the entry has to be updated by the ending itself and not
    // when the shop comes back.
    EXPECT_EQ(Shown(bowl.boughtGo), c.bought);
    EXPECT_EQ(Shown(bowl.buyBtn), !c.bought);
    harness.Advance(1);
    EXPECT_TRUE(Shown(&boxes())) << "every ending comes back to the shop";
    EXPECT_FLOAT_EQ(boxes().group->Alpha(), 1.0f);
    // Bowls lists active entries only, so a full count means the shop reopened on the tab the
    // player left.
    EXPECT_EQ(Bowls().size(), content.bowlData.data.size()) << "still on the bowls tab";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, BowlEndingTest,
    ::testing::Values(BowlEnding{"Confirm", Ending::Confirm, true}, BowlEnding{"KeepInStorage", Ending::KeepInStorage, true},
                      BowlEnding{"Cancel", Ending::Cancel, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxCatShopTest, ABowlOneHeartShortOpensNothing) {
    Open();
    harness.Tap("bowlBtn");
    harness.Advance(1);
    UIShopRenovationItem& bowl = *Bowls().back();
    // One heart below the price. Everything that follows checks that the player never leaves the
    // shop: same area, no edit mode, same balance.
    player().PlayerHeart(bowl.cost - 1);
    calls.clear();
    bowl.buyBtn->Click();
    harness.Advance(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0"}));
    EXPECT_EQ(player().areaType, AreaType::Main);
    EXPECT_FALSE(UIEditMode::ins->isEditFromShop);
    EXPECT_EQ(player().PlayerHeart(), bowl.cost - 1);
    EXPECT_TRUE(Shown(&boxes()));
}

}  // namespace
}  // namespace catnook
