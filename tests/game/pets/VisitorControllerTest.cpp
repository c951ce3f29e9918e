/*
 * Runs the visitor system inside a started game: the tests write furniture and visitor records
 * into the saved state, rebuild the lounge from it, then spawn, tap, age or walk visitors. Results
 * are read back in three places that have to agree: the saved records, the active figures in the
 * world and the flag on the furniture. Records and map cells are written before the lounge is
 * opened, since the rebuild is what turns them into figures. Where chance decides, the tests
 * either force it to 0 or 1 or count many rounds against wide bounds. The last test quits and
 * restarts the game to follow a record through the save.
 */
#include "game/pets/VisitorController.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/areas/LoungeController.h"
#include "game/areas/VisualItem.h"
#include "game/common/Config.h"
#include "game/pets/VisitorItem.h"
#include "game/ui/RigPortrait.h"
#include "game/ui/UI.h"
#include "game/menus/UIMoreLoves.h"
#include "game/pets/UIVisitorReward.h"
#include "game/scene/GameSceneTestSupport.h"

namespace {

using catnook::AreaState;
using catnook::AreaType;
using catnook::GameManager;
using catnook::LoungeController;
using catnook::LoungeItemType;
using catnook::PlayerVisitorInfo;
using catnook::VisitorController;
using catnook::VisitorItem;
using catnook::VisitorType;
using catnook::WeatherType;
using testing_support::GameSceneHarness;

// Lounge slots whose furniture seats visitors in the shipped content.
constexpr int kSofaSlot = 17;      // Bear, Sloth
constexpr int kTreeSlot = 3;       // Bee, Butterfly1 (a Cay)
constexpr int kFishTankSlot = 6;   // Penguin, Seagull, SeaLion, Swan (a BeCa)
constexpr int kRugSlot = 18;       // Rabbit, Mouse (a ThamChinh)

// The whole game on the lounge, with the garden's lock and the weather in
// the test's hands.
class Visitors : public ::testing::Test {
protected:
    void SetUp() override {
        g = &testing_support::StartWithCharacters(scene);
        visitors = VisitorController::ins;
        // The first entry is today's weather. Sun is the neutral start: the bee shows and the sea
        // lion does not.
        g->Weathers({WeatherType::Sunny, WeatherType::Sunny});
        Garden(AreaState::Unlock);
        // Past the start's white cover, which takes the taps and hides flashes.
        scene.harness().Advance(2);
    }

    // Areas are looked up by enum value, so the saved list has to be in enum order. A list too
    // short for the index throws from at() instead of writing elsewhere.
    void Garden(AreaState state) { g->Areas().at(static_cast<size_t>(AreaType::Garden)).state = state; }
    // Variant 0 of `type` anchored on `slot`, covering `footprint` (the anchor alone when empty).
    void Furnish(LoungeItemType type, int slot, std::vector<int> footprint = {}) {
        if (footprint.empty()) footprint = {slot};
        // Each covered cell gets the same record with the anchor slot as its last field.
        // Furnish(Piano, 10, {9, 10}) fills cells 9 and 10, both pointing at 10. This changes the
        // saved map alone, so nothing appears until OpenLounge() runs.
        for (int s : footprint) g->Map().items.at(static_cast<size_t>(s)) = {true, type, 0, slot};
    }
    // Rebuilds the lounge from its saved map and seats everyone.
    void OpenLounge() { LoungeController::ins->OnOpenMap(); }
    // For a piece that covers several cells, pass the anchor: the piano over 9 and 10 is looked up
    // at 10.
    catnook::VisualItem* Visual(int slot) { return LoungeController::ins->itemInMaps.at(static_cast<size_t>(slot)).item; }
    // A reference to the live saved list. Clearing or assigning through it changes the stays but
    // not the figures on screen, which follow at the next placement.
    std::vector<PlayerVisitorInfo>& Records() { return g->PlayerVisitorData().data; }

    static PlayerVisitorInfo OnItem(VisitorType type, LoungeItemType item, bool gift = false, int seconds = 900) {
        // The values are positional: kind, seconds left, area, on furniture, furniture type,
        // variant 0, gift waiting, and isStealOnLeave off. A field added or moved in the struct
        // has to be followed here.
        return {type, seconds, AreaType::Main, true, static_cast<int>(item), 0, gift, false};
    }

    // The visitor figures on screen.
    std::vector<VisitorItem*> Shown() {
        std::vector<VisitorItem*> shown;
        // The search covers active objects alone, so a visitor whose record exists but whose
        // figure is hidden or absent is not counted. That lets tests compare this list with
        // Records().
        for (engine::GameObject* object : scene.harness().GetWorld().FindAllActive(VisitorItem::kObjectName))
            if (auto* figure = object->GetComponent<VisitorItem>()) shown.push_back(figure);
        return shown;
    }
    std::multiset<VisitorType> ShownTypes() {
        // A multiset keeps duplicates, so two figures of one kind make a comparison fail where a
        // plain set would merge them.
        std::multiset<VisitorType> types;
        for (VisitorItem* figure : Shown()) types.insert(figure->type);
        return types;
    }

    GameSceneHarness scene;
    // Both pointers are borrowed from the running game and set again in SetUp(); the fixture never
    // deletes them.
    GameManager* g = nullptr;
    catnook::VisitorController* visitors = nullptr;
};

TEST_F(Visitors, NewFurnitureDrawsOneVisitorOfEachKindItSeatsAndNoSecond) {
    Furnish(LoungeItemType::Sofa, kSofaSlot);
    OpenLounge();
    // Which kind arrives first is left open, so the kinds are collected and compared as a set
    // after both rounds.
    std::set<VisitorType> came;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        bool shown = false;
        visitors->CheckSpawnVisitorLounge(static_cast<int>(LoungeItemType::Sofa), 0, shown);
        EXPECT_TRUE(shown);
        // This has to be an ASSERT: on an empty list the back() call below would be undefined
        // behaviour.
        ASSERT_EQ(Records().size(), static_cast<size_t>(attempt + 1));
        const PlayerVisitorInfo& visitor = Records().back();
        came.insert(visitor.type);
        EXPECT_EQ(visitor.timeCount, catnook::Config::VisitorTime);
        EXPECT_EQ(visitor.areaType, AreaType::Main);
        EXPECT_TRUE(visitor.isOnItem);
        EXPECT_EQ(visitor.itemType, static_cast<int>(LoungeItemType::Sofa));
        EXPECT_EQ(visitor.itemIndex, 0);
        EXPECT_FALSE(visitor.isStealOnLeave);
    }
    EXPECT_EQ(came, (std::set<VisitorType>{VisitorType::Bear, VisitorType::Sloth}));
    // Both kinds the sofa seats are here: nobody else comes.
    bool shown = true;
    // The out flag enters as true here and as false in the loop above, each time the opposite of
    // what is expected, so the right value can come only from the call.
    visitors->CheckSpawnVisitorLounge(static_cast<int>(LoungeItemType::Sofa), 0, shown);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Records().size(), 2u);

    // Both sit on the sofa, and the sofa knows it.
    const auto figures = Shown();
    ASSERT_EQ(figures.size(), 2u);
    // A seated figure is a child of the furniture's own object, so its local position is relative
    // to the piece.
    for (VisitorItem* figure : figures) EXPECT_EQ(figure->Object().Parent(), &Visual(kSofaSlot)->Object());
    EXPECT_TRUE(Visual(kSofaSlot)->isHasVisitor);
}

TEST_F(Visitors, OnlyTheGardenIsOpenToVisitorsBeforeItIsUnlockedAndTheRooftopNever) {
    Furnish(LoungeItemType::Sofa, kSofaSlot);
    OpenLounge();
    struct Case {
        AreaType area;
        AreaState garden;
        bool comes;
    };
    // The two Main rows differ only in the garden's state, which shows that the garden alone
    // decides there. The rooftop and the food floor turn the visitor away even with the garden
    // open.
    const Case cases[] = {
        {AreaType::Main, AreaState::Lock, false},     {AreaType::Main, AreaState::Unlock, true},
        {AreaType::Bedroom, AreaState::Lock, false},  {AreaType::Rooftop, AreaState::Unlock, false},
        {AreaType::FoodFloor, AreaState::Unlock, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.area));
        // Without this, a bear or sloth from an earlier row would still hold its place and the
        // record count would no longer speak for this row alone.
        Records().clear();
        Garden(c.garden);
        EXPECT_EQ(visitors->CheckSpawnVisitor(c.area, static_cast<int>(LoungeItemType::Sofa), 0), c.comes);
        EXPECT_EQ(Records().size(), c.comes ? 1u : 0u);
    }
}

TEST_F(Visitors, TheGiftComesWithThePosesChance) {
    Furnish(LoungeItemType::Sofa, kSofaSlot);
    OpenLounge();
    // Copies the visitor data, gives every pose the same gift chance, points the controller at the
    // copy and counts the gifts over 200 arrivals.
    const auto arrivals = [&](float chance) {
        catnook::VisitorData data = *visitors->visitorData;
        for (auto& info : data.visitorInfos)
            for (auto& pose : info.assetConfigs) pose.probabilityReward = chance;
        const catnook::VisitorData* shipped = visitors->visitorData;
        visitors->visitorData = &data;
        int gifts = 0;
        constexpr int kArrivals = 200;
        for (int i = 0; i < kArrivals; ++i) {
            // The sofa draws two kinds and no second of either, so without emptying the list the
            // third arrival would already fail.
            Records().clear();
            bool shown = false;
            visitors->CheckSpawnVisitorLounge(static_cast<int>(LoungeItemType::Sofa), 0, shown);
            EXPECT_TRUE(shown);
            if (!Records().empty() && Records().back().isCanGetLove) ++gifts;
        }
        // The controller holds a bare pointer, and the copy dies when the lambda returns. Leaving
        // it in place would make the next arrival read freed stack memory.
        visitors->visitorData = shipped;
        return gifts;
    };
    EXPECT_EQ(arrivals(0.0f), 0);
    EXPECT_EQ(arrivals(1.0f), 200);
    // At 0.5 the mean is 100 gifts in 200, with a standard deviation of about 7. The bounds of 70
    // and 130 lie some four deviations away, so chance alone very rarely fails the test.
    const int half = arrivals(0.5f);
    EXPECT_GT(half, 70);
    EXPECT_LT(half, 130);
}

TEST_F(Visitors, SeveralAtOnceTakeOwnPlacesAndTheSeaLionOnlyOnSnow) {
    Furnish(LoungeItemType::BeCa, kFishTankSlot);
    OpenLounge();
    const auto& tank = visitors->areas[static_cast<size_t>(AreaType::Main)].seats(static_cast<int>(LoungeItemType::BeCa));
    ASSERT_NE(tank, nullptr);
    // Works on a copy because the flag below is forced on for each variant; the seat data the
    // controller holds stays as it was for its other users. The overload called below takes the
    // seat list as an argument.
    std::vector<catnook::VisitorPosition> together = *tank;
    for (auto& variant : together) variant.isCanMultiVisitor = true;
    for (WeatherType weather : {WeatherType::Sunny, WeatherType::Snow}) {
        g->Weathers({weather});
        bool sawSeaLion = false;
        for (int attempt = 0; attempt < 40; ++attempt) {
            Records().clear();
            // Places visitors from the emptied list, which clears the figures of the previous
            // round. Otherwise they would be counted by Shown() and the two sizes at the end of
            // the round would differ.
            visitors->PutVisitor();
            bool shown = false;
            visitors->CheckSpawnVisitor(*LoungeController::ins, static_cast<int>(LoungeItemType::BeCa), 0, together, shown);
            std::set<VisitorType> kinds;
            for (const auto& visitor : Records()) {
                // insert() reports false in its second value when the kind is already in the set,
                // which is how a duplicate within one arrival is caught.
                EXPECT_TRUE(kinds.insert(visitor.type).second) << "two of one kind";
                sawSeaLion = sawSeaLion || visitor.type == VisitorType::SeaLion;
            }
            EXPECT_EQ(Shown().size(), Records().size());
        }
        // The two weathers ask for different strength: in sun not one of the 40 rounds may bring
        // the sea lion, while in snow a single sighting is enough.
        EXPECT_EQ(sawSeaLion, weather == WeatherType::Snow);
    }
}

TEST_F(Visitors, SnowSendsTheInsectsAwayAndBringsTheSeaLion) {
    Furnish(LoungeItemType::Sofa, kSofaSlot);
    Furnish(LoungeItemType::Cay, kTreeSlot);
    Furnish(LoungeItemType::BeCa, kFishTankSlot);
    Records() = {OnItem(VisitorType::Bear, LoungeItemType::Sofa), OnItem(VisitorType::Bee, LoungeItemType::Cay),
                 OnItem(VisitorType::SeaLion, LoungeItemType::BeCa)};
    struct Case {
        WeatherType today;
        std::multiset<VisitorType> shown;
    };
    // The same three records are shown under each weather in turn. The bee vanishes in the snow
    // row and is back in the rain row, which proves that it was hidden and not removed.
    const Case cases[] = {
        {WeatherType::Sunny, {VisitorType::Bear, VisitorType::Bee}},
        {WeatherType::Snow, {VisitorType::Bear, VisitorType::SeaLion}},
        {WeatherType::Rainy, {VisitorType::Bear, VisitorType::Bee}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.today));
        // Only the first entry changes from row to row; the second stays sunny, so the result has
        // to follow today's weather. The lounge is reopened afterwards because the figures are
        // chosen when it is built.
        g->Weathers({c.today, WeatherType::Sunny});
        OpenLounge();
        EXPECT_EQ(ShownTypes(), c.shown);
        EXPECT_EQ(Records().size(), 3u);  // the hidden ones keep their stay
    }
}

TEST_F(Visitors, AVisitorLeavesWhenItsStayIsOverAndFreesItsSeat) {
    Furnish(LoungeItemType::Sofa, kSofaSlot);
    Records() = {OnItem(VisitorType::Bear, LoungeItemType::Sofa, false, 3),
                 OnItem(VisitorType::Sloth, LoungeItemType::Sofa, false, 100)};
    OpenLounge();
    ASSERT_EQ(ShownTypes(), (std::multiset<VisitorType>{VisitorType::Bear, VisitorType::Sloth}));
    // Reads the flash object at the moment of the call, as the answer has to change between the
    // second and the third update.
    const auto flashShown = [&] { return catnook::UI::ins->flashIm->Object().ActiveSelf(); };

    // One call stands for one second and ages every stay. After two calls the bear goes from 3 to
    // 1 and the sloth from 100 to 98; a visitor with 1 left is still here.
    visitors->UpdateVisitor();
    visitors->UpdateVisitor();
    EXPECT_EQ(Records().at(0).timeCount, 1);
    EXPECT_EQ(Records().at(1).timeCount, 98);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_FALSE(flashShown());

    visitors->UpdateVisitor();  // the bear's last second: it leaves in sight, behind a flash
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records().at(0).type, VisitorType::Sloth);
    EXPECT_EQ(ShownTypes(), (std::multiset<VisitorType>{VisitorType::Sloth}));
    EXPECT_TRUE(flashShown());

    // The sofa is free again once its last visitor has gone.
    Records().at(0).timeCount = 1;
    // After three updates the sloth had 97 seconds left. Setting its count to 1 lets this single
    // call end the stay.
    visitors->UpdateVisitor();
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Shown().empty());
    // The flag belongs to the piece and not to one visitor, so it may drop only when the last of
    // the two has gone.
    EXPECT_FALSE(Visual(kSofaSlot)->isHasVisitor);
}

TEST_F(Visitors, TappingGivesTheGiftOnceThenOnlySaysHello) {
    Furnish(LoungeItemType::Sofa, kSofaSlot);
    Records() = {OnItem(VisitorType::Bear, LoungeItemType::Sofa, true)};
    OpenLounge();
    scene.harness().Advance(1);  // past the pop-in
    const auto figures = Shown();
    ASSERT_EQ(figures.size(), 1u);
    VisitorItem& bear = *figures[0];
    EXPECT_TRUE(bear.childGo->ActiveSelf());  // the heart icon
    // The touch area is offset from the figure's origin, so the tap aims at the position plus the
    // collider's pivot.
    const engine::Vec2 body = bear.Object().Position() + bear.skin.colliderPivot;
    auto* reward = catnook::UIVisitorReward::ins;
    ASSERT_NE(reward, nullptr);
    // Taken before the first tap, so that the later checks measure the gain and do not depend on
    // the starting balance.
    const int hearts = g->PlayerHeart();

    scene.harness().TapWorld(body);
    ASSERT_TRUE(catnook::UIVisitorReward::ins->isOnShow);
    EXPECT_TRUE(catnook::UI::ins->isOnShowUI);
    EXPECT_TRUE(reward->rewardGo->ActiveSelf());
    EXPECT_FALSE(reward->visitGo->ActiveSelf());
    EXPECT_EQ(reward->showTxt->GetText(), "Bear gives you");
    EXPECT_EQ(reward->rewardTxt->GetText(), std::to_string(bear.skin.reward));
    // While the window is open, the house does not answer.
    scene.harness().TapWorld(body);
    // A window with a gift closes through this button, the plain greeting through okBtn. The
    // hearts are checked only after this tap, because opening the window leaves the gift untaken.
    scene.harness().Tap("gotIt");
    EXPECT_FALSE(catnook::UIVisitorReward::ins->isOnShow);
    EXPECT_FALSE(catnook::UI::ins->isOnShowUI);
    // The balance rises by exactly one reward, so the extra tap made behind the open window added
    // nothing.
    EXPECT_EQ(g->PlayerHeart(), hearts + bear.skin.reward);
    // The saved record loses the gift together with the heart icon. If the record kept it, the
    // next tap would offer the reward again.
    EXPECT_FALSE(Records().at(0).isCanGetLove);
    EXPECT_FALSE(bear.childGo->ActiveSelf());

    scene.harness().TapWorld(body);
    ASSERT_TRUE(catnook::UIVisitorReward::ins->isOnShow);
    EXPECT_FALSE(reward->rewardGo->ActiveSelf());
    EXPECT_TRUE(reward->visitGo->ActiveSelf());
    EXPECT_EQ(reward->visitTxt->GetText(), "Bear visits your home!");
    scene.harness().Tap("okBtn");
    EXPECT_FALSE(catnook::UIVisitorReward::ins->isOnShow);
    // Compared with the balance from before the first tap, so a second payment hidden in the
    // greeting would show up here.
    EXPECT_EQ(g->PlayerHeart(), hearts + bear.skin.reward);
}

TEST_F(Visitors, TheRewardWindowShowsEachVisitorsOwnRigPlayingWhereItsPortraitSays) {
    auto* reward = catnook::UIVisitorReward::ins;
    ASSERT_NE(reward, nullptr);
    catnook::RigPortrait& portrait = *reward->graphic;
    EXPECT_FALSE(portrait.IsShown());
    // The frame is 200 units tall and stands for two world units; the figure
    // stands on its bottom centre.
    const engine::Vec2 feet{0, -100};
    // The bear comes twice with the bee between, so the portrait has to swap its rig in both
    // directions and not just fill an empty frame once.
    for (VisitorType type : {VisitorType::Bear, VisitorType::Bee, VisitorType::Bear}) {
        const catnook::VisitorInfo* info = reward->visitorData->Find(type);
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(info->visitorName);
        // Opens the window directly, without a figure or a record. The gift argument is false, so
        // the window shows the greeting and is closed with okBtn.
        reward->OnShow(info->assetConfigs.at(0), type, info->visitorName, false, {});
        EXPECT_TRUE(portrait.IsShown());
        // Compares addresses: the portrait has to play the visitor's own rig asset, not an equal
        // copy.
        EXPECT_EQ(portrait.anim->Rig(), info->avt.asset.get());
        EXPECT_TRUE(portrait.anim->IsPlaying());
        const engine::GameObject& figure = portrait.anim->Object();
        EXPECT_NEAR(figure.LocalPosition().x, feet.x + info->avt.position.x, 1e-3);
        EXPECT_NEAR(figure.LocalPosition().y, feet.y + info->avt.position.y, 1e-3);
        // 200 units for two world units make 100 per world unit, so a scaleSize of 0.5 gives a
        // local scale of 50. The position offset is already in frame units: a y of 20 puts the
        // feet at -100 + 20 = -80.
        EXPECT_NEAR(figure.LocalScale().x, 100 * info->avt.scaleSize, 1e-3);
        scene.harness().Tap("okBtn");
    }
    // Guards the loop above: if both kinds shared one rig, its check would pass without any swap.
    EXPECT_NE(reward->visitorData->Find(VisitorType::Bear)->avt.asset,
              reward->visitorData->Find(VisitorType::Bee)->avt.asset);
}

TEST_F(Visitors, ATapWaitsWhileAnotherWindowIsOpen) {
    Furnish(LoungeItemType::Sofa, kSofaSlot);
    Records() = {OnItem(VisitorType::Bear, LoungeItemType::Sofa, true)};
    OpenLounge();
    scene.harness().Advance(1);
    ASSERT_EQ(Shown().size(), 1u);
    const engine::Vec2 body = Shown()[0]->Object().Position() + Shown()[0]->skin.colliderPivot;
    // The flags are set by hand, with no window really opened. Each is cleared before the next is
    // raised, so both are shown to hold the tap back on their own.
    catnook::UIMoreLoves::ins->isOnShow = true;
    scene.harness().TapWorld(body);
    EXPECT_FALSE(catnook::UIVisitorReward::ins->isOnShow);
    catnook::UIMoreLoves::ins->isOnShow = false;
    catnook::UI::ins->isOnShowUI = true;
    scene.harness().TapWorld(body);
    EXPECT_FALSE(catnook::UIVisitorReward::ins->isOnShow);
    catnook::UI::ins->isOnShowUI = false;
    scene.harness().TapWorld(body);
    EXPECT_TRUE(catnook::UIVisitorReward::ins->isOnShow);
    EXPECT_TRUE(Records().at(0).isCanGetLove) << "opening the window takes nothing yet";
}

TEST_F(Visitors, InsectsHoverAboutTheirSeat) {
    Furnish(LoungeItemType::Cay, kTreeSlot);
    Records() = {OnItem(VisitorType::Bee, LoungeItemType::Cay)};
    OpenLounge();
    const auto figures = Shown();
    ASSERT_EQ(figures.size(), 1u);
    // Asks the lounge for the bee's seat on this piece to learn the point it hovers about, so the
    // test does not have to repeat the shipped coordinates.
    const auto seat = LoungeController::ins->PutVisitor(static_cast<int>(LoungeItemType::Cay), 0, VisitorType::Bee);
    ASSERT_TRUE(seat.has_value());
    const engine::Vec2 home = seat->state.catPosition;
    // Checked before time advances, while the figure is still exactly on its seat.
    EXPECT_EQ(figures[0]->Object().LocalPosition(), home);
    bool moved = false;
    // Samples the flight every half second for 12 seconds. One sample more than 0.05 from home is
    // enough to count as movement, but every sample has to stay within the bounds.
    for (int step = 0; step < 24; ++step) {
        scene.harness().Advance(0.5);
        const engine::Vec2 at = figures[0]->Object().LocalPosition() - home;
        moved = moved || at.Length() > 0.05f;
        // The curve may swing a little past its points, never far.
        EXPECT_LT(std::abs(at.x), 0.8f);
        EXPECT_GT(at.y, -0.5f);
        EXPECT_LT(at.y, 0.9f);
    }
    EXPECT_TRUE(moved);
}

TEST_F(Visitors, AFilledBowlMayBringAMouseOnlyOnceTheGardenIsOpen) {
    const auto mice = [&] {
        return std::count_if(Records().begin(), Records().end(), [](const auto& v) { return v.type == VisitorType::Mouse; });
    };
    Garden(AreaState::Lock);
    // With the garden open about four fillings in ten bring a mouse, so 50 without one can only
    // mean that the lock holds.
    for (int i = 0; i < 50; ++i) visitors->OnPutFood();
    EXPECT_EQ(mice(), 0);

    Garden(AreaState::Unlock);
    int came = 0;
    constexpr int kFillings = 300;
    for (int i = 0; i < kFillings; ++i) {
        // A mouse already about keeps a second one away, so the list is emptied to make each
        // filling a fresh draw.
        Records().clear();
        visitors->OnPutFood();
        ASSERT_LE(mice(), 1);
        if (mice() == 0) continue;
        ++came;
        const PlayerVisitorInfo& mouse = Records().front();
        EXPECT_EQ(mouse.areaType, AreaType::FoodFloor);
        EXPECT_FALSE(mouse.isOnItem);
        EXPECT_FALSE(mouse.isCanGetLove);
        EXPECT_EQ(mouse.timeCount, catnook::Config::VisitorTime);
    }
    // The bounds lie evenly around 120 of 300, a chance of 0.4 per filling. The standard deviation
    // is about 8.5, so they are some 3.5 deviations away.
    EXPECT_GT(came, 90);
    EXPECT_LT(came, 150);
    // Another filling while a mouse is about brings no second one.
    for (int i = 0; i < 20; ++i) visitors->OnPutFood();
    // Holds whether or not the last counted filling brought a mouse. If it did not, one of these
    // twenty almost surely does: all failing has a chance of 0.6 to the 20th, about 0.00004.
    EXPECT_EQ(mice(), 1);
}

TEST_F(Visitors, AMouseOnFurnitureClimbsDownToTheBowlsAndLeavesAfterItsRun) {
    Furnish(LoungeItemType::ThamChinh, kRugSlot);
    Records() = {OnItem(VisitorType::Mouse, LoungeItemType::ThamChinh)};
    OpenLounge();
    ASSERT_EQ(ShownTypes(), (std::multiset<VisitorType>{VisitorType::Mouse}));

    // The seated mouse is sent to the bowls by changing its own record, so there is no draw and no
    // second record.
    visitors->OnPutFood();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_FALSE(Records()[0].isOnItem);
    // It runs on the food floor, out of sight from the lounge.
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Visual(kRugSlot)->isHasVisitor);

    // Figures are shown for the area on screen, so the running mouse can be found only after the
    // switch to the food floor.
    g->SetController(AreaType::FoodFloor);
    const auto figures = Shown();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->Object().Parent(), visitors->foodFloorParent);
    const float run = visitors->pathData->hamsterPath.timeMove;
    scene.harness().Advance(run / 2);
    EXPECT_GT(figures[0]->WaypointCount(), 0);
    // The sign of the horizontal scale is the direction the figure faces, and it has to match the
    // facing for the number of waypoints passed so far.
    EXPECT_EQ(figures[0]->Object().LocalScale().x > 0,
              VisitorItem::FacingFor(figures[0]->WaypointCount()) > 0);
    // The second half of the run plus one second of slack, so that rounding in the frame steps
    // cannot leave the mouse just short of its end.
    scene.harness().Advance(run / 2 + 1);
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Visitors, TheMonkeyEndsItsPorchWalkOnThePianoOrGoesHome) {
    Furnish(LoungeItemType::Piano, 10, {9, 10});
    // Starts off the furniture: isOnItem is false, so the zeros for furniture type and variant
    // name no piece.
    PlayerVisitorInfo monkey{VisitorType::Monkey, 900, AreaType::Main, false, 0, 0, false, false};
    Records() = {monkey};
    OpenLounge();
    const auto figures = Shown();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->Object().Parent(), visitors->loungeParent);
    // The walk repeats its path, so its length is the time of one pass multiplied by the number of
    // passes.
    const float walk = visitors->pathData->monkeyMovePath.timeMove * VisitorItem::kMonkeyPasses;
    scene.harness().Advance(walk + 1);
    // Both endings are accepted, and each has to be complete: no record and no figure, or one
    // record on the piano with its figure attached to the piano's object.
    if (Records().empty()) {
        EXPECT_TRUE(Shown().empty());
    } else {
        ASSERT_EQ(Records().size(), 1u);
        EXPECT_TRUE(Records()[0].isOnItem);
        EXPECT_EQ(Records()[0].itemType, static_cast<int>(LoungeItemType::Piano));
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0]->Object().Parent(), &Visual(10)->Object());
    }
}

TEST_F(Visitors, KindsMissingFromTheHouseAreOfferedByTheirChance) {
    Records() = {OnItem(VisitorType::Bear, LoungeItemType::Sofa)};
    catnook::VisitorData always = *visitors->visitorData;
    // A chance of 1 takes the luck out, so each kind except the bear on record has to be offered.
    for (auto& info : always.visitorInfos) info.probabilityAppear = 1;
    const catnook::VisitorData* shipped = visitors->visitorData;
    visitors->visitorData = &always;
    const auto offered = visitors->GetNoHasInMap();
    ASSERT_EQ(offered.size(), static_cast<size_t>(catnook::kVisitorTypeCount - 1));
    EXPECT_EQ(offered.front(), VisitorType::Bee);
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
    // The controller still points at this copy, so editing it in place takes effect at the next
    // call.
    for (auto& info : always.visitorInfos) info.probabilityAppear = 0;
    EXPECT_TRUE(visitors->GetNoHasInMap().empty());
    // Has to happen before the copy goes out of scope, or the controller keeps a dangling pointer.
    visitors->visitorData = shipped;
}

// Does without the fixture because it needs two game managers in turn from one harness. The
// reference to the first is not used after Quit(), and the second finds the sloth in the save
// alone.
TEST(VisitorsSaved, ComeBackToTheirSeatsAfterARestartWithTheirGift) {
    GameSceneHarness scene;
    GameManager& first = testing_support::StartWithCharacters(scene);
    first.Areas().at(static_cast<size_t>(AreaType::Garden)).state = AreaState::Unlock;
    first.Weathers({WeatherType::Sunny});
    first.Map().items.at(kSofaSlot) = {true, LoungeItemType::Sofa, 0, kSofaSlot};
    first.PlayerVisitorData().data = {{VisitorType::Sloth, 500, AreaType::Main, true,
                                       static_cast<int>(LoungeItemType::Sofa), 0, true, false}};
    scene.Quit();

    GameManager& g = scene.Restart();
    // A single frame builds the scene without using up a second of the stay, so the count still
    // reads 500.
    scene.harness().Frames(1);
    ASSERT_EQ(g.PlayerVisitorData().data.size(), 1u);
    EXPECT_EQ(g.PlayerVisitorData().data[0].timeCount, 500);
    std::vector<VisitorItem*> shown;
    for (engine::GameObject* object : scene.harness().GetWorld().FindAllActive(VisitorItem::kObjectName))
        shown.push_back(object->GetComponent<VisitorItem>());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->type, VisitorType::Sloth);
    EXPECT_EQ(shown[0]->Object().Parent(), &LoungeController::ins->itemInMaps.at(kSofaSlot).item->Object());
    EXPECT_TRUE(shown[0]->isCanGetLove);
    EXPECT_TRUE(shown[0]->childGo->ActiveSelf());
}

}  // namespace
