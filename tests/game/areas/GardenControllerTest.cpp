/*
 * Drives a GardenController through opening, placing, moving, seating and pattern calls, then
 * compares run-time slots, saved map, owned records, wild cats and sprites. Build saves the given
 * pieces, opens the area and empties the call record, so later checks on calls see just what the
 * test did itself. A shop placement is a sequence: set both edit flags, select a type and variant,
 * choose a slot, then run the stored complete or cancel handlers by hand. Weather is picked up
 * when the area opens or a piece is placed, so tests set it before either step.
 */
#include "game/areas/GardenController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FurnishedAreaFixture.h"
#include "SmallGarden.h"

namespace catnook {
namespace {

using test::kBench;
using test::kBig;
using test::kSeesaw;

// Lists the plain and the snow picture of variants 0 to 4 for each type, after the four background
// pictures. The fixture registers these names, so a test that places a variant above 4 needs the
// loop bound raised first.
std::vector<std::string> GardenSprites() {
    std::vector<std::string> names = {"lawn", "lawn_snow", "hedge", "hedge_snow"};
    for (int t = 0; t < kGardenItemTypeCount; ++t)
        for (int v = 0; v < 5; ++v) {
            names.push_back(test::GardenSprite(t, v));
            names.push_back(test::GardenSprite(t, v, true));
        }
    return names;
}

class GardenControllerTest : public test::FurnishedAreaFixture<GardenController> {
protected:
    // The base constructor has already created root, area and the map, so the two background
    // renderers can be attached here. In both icon lists index 0 is the ordinary picture and index
    // 1 the snowy one.
    GardenControllerTest() : FurnishedAreaFixture(test::SmallGarden(), test::SmallGardenMap(), GardenSprites()) {
        area->bg = world.CreateObject("Background", root)->AddComponent<engine::SpriteRenderer>();
        area->frontBg = world.CreateObject("Front", root)->AddComponent<engine::SpriteRenderer>();
        area->bgIcons = {"lawn", "lawn_snow"};
        area->frontIcons = {"hedge", "hedge_snow"};
    }
    std::string Shows(engine::SpriteRenderer* renderer) { return world.Sprites().Info(renderer->Sprite()).name; }
    // The area is stored with the cat because type numbers repeat between areas: type 1 is Big
    // here and something else in the lounge. Nothing checks that the piece exists.
    void AddWildCatOn(AreaType where, int type, int variant) {
        PlayerWildCatInfo cat;
        cat.areaType = where;
        cat.itemType = type;
        cat.itemIndex = variant;
        game.PlayerWildCatData().data.push_back(cat);
    }
};

// The seesaw (variant 1), the snow-only decoration (Big 4) and a Big 0.
const std::vector<test::Placed> kWinterGarden = {{kSeesaw, 1, 0}, {kBig, 4, 1}, {kBig, 0, 2}, {kBench, 2, 4}};

TEST_F(GardenControllerTest, TodaysWeatherDecidesEveryPictureWhenTheGardenOpens) {
    // The order of the cases carries meaning, because the rain object keeps its state from one
    // pass to the next. Rain is switched on first, the snow pass must find it still on, and the
    // sunny pass must switch it off; with snow first, its expected rain value would be false.
    struct Case {
        WeatherType today;
        bool winter;
        bool rain;
    };
    // Snow leaves the rain as it was.
    for (const Case& c : {Case{WeatherType::Rainy, false, true}, Case{WeatherType::Snow, true, true},
                          Case{WeatherType::Sunny, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.today));
        game.Weathers({c.today});
        // Build runs in the first pass alone, since a second run would append the owned records
        // again. Later passes just reopen the same garden under the new weather.
        if (area->itemInMaps.empty()) Build(kWinterGarden);
        area->OnOpenMap();

        // Read 3=1@2 as slot 3 held by type 1 whose anchor is slot 2. Big 0 at 2 covers slots 2
        // and 3 and the bench at 4 covers 4 and 5, while Big 4 at 1 covers one slot.
        EXPECT_EQ(Layout(), "0=0@0 1=1@1 2=1@2 3=1@2 4=5@4 5=5@4") << "the decoration keeps its slot on any day";
        for (const test::Placed& p : kWinterGarden)
            EXPECT_EQ(SpriteAt(p.anchor), test::GardenSprite(p.type, p.variant, c.winter)) << "slot " << p.anchor;
        EXPECT_EQ(At(1).IsShown(), c.winter) << "Big 4 is drawn only while it snows";
        EXPECT_TRUE(At(2).IsShown());
        // Both slots hold type Big, so this proves that hiding one variant does not act on a copy
        // shared with the other.
        EXPECT_NE(&At(1), &At(2));
        EXPECT_EQ(Shows(area->bg), c.winter ? "lawn_snow" : "lawn");
        EXPECT_EQ(Shows(area->frontBg), c.winter ? "hedge_snow" : "hedge");
        EXPECT_EQ(area->snow->ActiveSelf(), c.winter);
        EXPECT_EQ(area->heavy->ActiveSelf(), c.rain);
    }
}

TEST_F(GardenControllerTest, APiecePlacedKeepsItsPictureUntilTheGardenIsRebuilt) {
    Build({});
    game.Weathers({WeatherType::Snow});
    editMode->isOnEditMode = editMode->isEditFromShop = true;
    area->OnSelectItemFromShop(kSeesaw, 2);
    area->SetVisualItemFromShop(0);
    Run(editMode->onPutComplete);
    EXPECT_EQ(SpriteAt(0), test::GardenSprite(kSeesaw, 2, true));

    // The garden is not reopened after the weather changes, so the seesaw still carries the
    // picture it was given in the snow.
    game.Weathers({WeatherType::Sunny});
    ResetEditMode();
    editMode->isOnEditMode = editMode->isEditFromShop = true;
    area->OnSelectItemFromShop(kBig, 4);
    area->SetVisualItemFromShop(1);
    Run(editMode->onPutComplete);
    // Owned at the end of the test searches for this record and fails the test when there is none,
    // so it is added by hand.
    OwnedItems().push_back({GardenItemType::Big, 4, ItemState::Equipped});  // the shop's own record
    EXPECT_EQ(SpriteAt(0), test::GardenSprite(kSeesaw, 2, true)) << "the snow picture stays after the snow";
    EXPECT_TRUE(At(1).IsShown()) << "the decoration shows where it was just placed";

    // Reopening rebuilds the pieces for a sunny day: the seesaw gets its plain picture and Big 4
    // is hidden.
    area->OnOpenMap();
    EXPECT_EQ(SpriteAt(0), test::GardenSprite(kSeesaw, 2));
    EXPECT_FALSE(At(1).IsShown());

    // A cancelled placement over the hidden piece leaves it hidden; a
    // confirmed one stores it, and the pool's copies come back drawn.
    for (bool confirm : {false, true}) {
        // Run leaves the handler lists as they are, so they are emptied here to keep one
        // placement's handlers from running again with the next.
        ResetEditMode();
        editMode->isOnEditMode = editMode->isEditFromShop = true;
        area->OnSelectItemFromShop(kBig, 1);
        area->SetVisualItemFromShop(1);
        Run(confirm ? editMode->onPutComplete : editMode->onPutCancel);
        EXPECT_EQ(area->itemInMaps[1].itemIndex, confirm ? 1 : 4);
        EXPECT_EQ(At(1).IsShown(), confirm);
    }
    EXPECT_EQ(Owned(kBig, 4), ItemState::Unlock);
    // Big 4's hidden copy went back to the pool. A copy that kept its hidden state would turn up
    // here as active but not shown.
    for (PoolItem* copy : pools->GetList(area->item)) {
        if (!copy->Object().ActiveSelf()) continue;
        EXPECT_TRUE(dynamic_cast<VisualItem*>(copy)->IsShown());
    }
}

TEST_F(GardenControllerTest, OnlyAnOpenedUnlockedGardenAnswersCatsAndPeople) {
    HumanItem& person = *human;
    // The map is filled directly because Build would also open the garden, and the first checks
    // need the state between OnStart and OnOpenMap.
    for (const test::Placed& p : std::vector<test::Placed>{{kBig, 0, 1}, {kBench, 0, 4}}) {
        const auto& bearing = data.data[p.type].bearings[*data.data[p.type].PositionIndex(p.anchor)];
        for (int c : bearing.posConfigOnPuts)
            Saved().items[c] = {true, static_cast<GardenItemType>(p.type), p.variant, p.anchor};
    }
    area->OnStart();
    EXPECT_FALSE(area->PutCat()) << "never opened: its saved furniture is not there yet";
    EXPECT_FALSE(area->PutCat(kBig, 0));
    EXPECT_FALSE(area->PutVisitor(kBig, 0, VisitorType::Penguin));
    EXPECT_FALSE(area->CheckHasItem(kBench));
    EXPECT_FALSE(area->PutHumanPosition(person, kBench, true));

    area->OnOpenMap();
    EXPECT_TRUE(area->PutCat());
    EXPECT_TRUE(area->CheckHasItem(kBench));
    EXPECT_EQ(area->PutHumanPosition(person, kBench, true), 0);
    ASSERT_EQ(people->seated.size(), 1u);
    EXPECT_TRUE(person.Object().ActiveSelf()) << "the garden is the current area";
    // The current area alone changes; the garden stays built and unlocked, so the person is still
    // seated but the object is switched off.
    game.areaType = AreaType::Main;
    area->PutHumanPosition(person, kBench, 0, false);
    EXPECT_FALSE(person.Object().ActiveSelf()) << "people seated here show only in the garden";

    // Locking does not empty the slots. The general searches now find nothing, while calls naming
    // a type and variant still reach the piece.
    game.Areas()[static_cast<size_t>(AreaType::Garden)].state = AreaState::Lock;
    EXPECT_FALSE(area->PutCat());
    EXPECT_FALSE(area->CheckHasItem(kBench));
    EXPECT_TRUE(area->PutCat(kBig, 0)) << "a wild cat sent to a piece still finds it";
    EXPECT_TRUE(area->PutVisitor(kBig, 0, VisitorType::Penguin));
}

TEST_F(GardenControllerTest, BigTwoIsNoSeatForPeopleAndAHiddenDecorationSeatsNobody) {
    Build({{kBig, 2, 1}, {kBig, 4, 2}});
    EXPECT_FALSE(area->CheckHasItem(kBig)) << "neither Big 2 nor the hidden Big 4 counts";
    // A single call could miss the hidden piece by luck, so the draw is repeated.
    for (int i = 0; i < 10; ++i) {
        const auto seat = area->PutCat();
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->item, &At(1)) << "never the hidden decoration";
    }
    area->OnOpenCollider2D();
    EXPECT_TRUE(At(1).col->Enabled());
    EXPECT_FALSE(At(2).col->Enabled()) << "nothing to tap where nothing is drawn";
    EXPECT_FALSE(area->PutCat(kBig, 4));
    EXPECT_FALSE(area->PutVisitor(kBig, 4, VisitorType::Penguin));
    EXPECT_TRUE(area->PutVisitor(kBig, 2, VisitorType::Penguin)) << "Big 2 still seats animals";

    game.Weathers({WeatherType::Snow});
    area->OnOpenMap();
    // Big 2 still does not count; the answer changes because reopening in the snow made Big 4
    // visible.
    EXPECT_TRUE(area->CheckHasItem(kBig));
    EXPECT_TRUE(area->PutCat(kBig, 4));
    EXPECT_TRUE(area->PutVisitor(kBig, 4, VisitorType::Penguin));
}

TEST_F(GardenControllerTest, AMoveClearsTheTargetAndTakesTheGardensGuestsAlong) {
    Build({{kBig, 0, 1}, {kBench, 0, 4}, {kSeesaw, 0, 0}});
    AddWildCatOn(AreaType::Garden, kBig, 0);
    AddWildCatOn(AreaType::Main, kBig, 0);  // the lounge's type 1 on variant 0: not the garden's
    // Marks a cat on the piece about to move, which is why PutCat is expected in the calls below.
    At(1).isHasCat = true;
    editMode->hasMoveMine->SetActive(true);
    editMode->isOnEditMode = true;
    area->OnSelectItem(1);
    EXPECT_TRUE(HintShown(1));
    EXPECT_TRUE(HintShown(2));
    EXPECT_FALSE(HintShown(4));
    area->SetVisualItem(2);

    // The footprint changes with the anchor: at 1 the piece held slot 1, at 2 it holds slots 2 and
    // 3. The bench and the seesaw are outside both and stay.
    EXPECT_EQ(Layout(), "0=0@0 2=1@2 3=1@2 4=5@4 5=5@4");
    EXPECT_EQ(Owned(kBig), ItemState::Equipped);
    ASSERT_EQ(game.PlayerWildCatData().data.size(), 1u);
    EXPECT_EQ(game.PlayerWildCatData().data[0].areaType, AreaType::Main);
    EXPECT_EQ(calls, std::vector<std::string>{"PutCat"});
    EXPECT_FALSE(HintShown(2));
    EXPECT_TRUE(At(2).col->Enabled()) << "still in edit mode, the pieces can be tapped again";
    EXPECT_FALSE(editMode->hasMoveMine->ActiveSelf()) << "the edit bar was told the move is done";
}

TEST_F(GardenControllerTest, AShopPlacementTellsTheEditBarAtOnceAndWritesOnlyWhenConfirmed) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        // Both passes share one fixture object, so the saved map, the owned records and the edit
        // bar are reset by hand.
        Saved().items.assign(test::kGardenSlots, {});
        OwnedItems().clear();
        ResetEditMode();
        Build({{kBig, 1, 2}});
        AddWildCatOn(AreaType::Garden, kBig, 1);
        editMode->hasMoveMine->SetActive(false);
        editMode->isOnEditMode = editMode->isEditFromShop = true;
        area->OnSelectItemFromShop(kBig, 3);
        area->SetVisualItemFromShop(2);
        EXPECT_TRUE(editMode->hasMoveMine->ActiveSelf()) << "told before the player confirms";
        EXPECT_FALSE(At(2).sr->Enabled()) << "the displaced piece waits invisibly";
        EXPECT_EQ(Layout(), "2=1@2 3=1@2");

        Run(confirm ? editMode->onPutComplete : editMode->onPutCancel);
        EXPECT_EQ(Layout(), "2=1@2 3=1@2");
        // Layout prints type and anchor but no variant, so its text is the same before and after.
        // The variant tells whether 3 replaced 1.
        EXPECT_EQ(area->itemInMaps[2].itemIndex, confirm ? 3 : 1);
        EXPECT_EQ(Owned(kBig, 1), confirm ? ItemState::Unlock : ItemState::Equipped);
        EXPECT_EQ(game.PlayerWildCatData().data.empty(), confirm);
        EXPECT_TRUE(At(2).sr->Enabled());
        game.PlayerWildCatData().data.clear();
    }
}

TEST_F(GardenControllerTest, PatternCallsDoNothingButAnOwnedPatternSetsTheLounges) {
    Build({});
    game.PlayerUnlockFloors({0});
    game.PlayerUnlockWalls({0});
    // The first argument selects the surface, 0 for the floor and 1 for the wall; the second is
    // the pattern index. None of these four calls may change the unlocked lists or the current
    // floor.
    area->OnChangeFloorWallOnEdit(0, 2);
    area->OnUnlockNewWallOrFloor(0, 2);
    area->OnPutMineFloorOrWall(1, 2);
    area->OnCancelPutFloorOrWall(1);
    EXPECT_EQ(game.PlayerUnlockFloors(), std::vector<int>{0});
    EXPECT_EQ(game.PlayerUnlockWalls(), std::vector<int>{0});
    EXPECT_EQ(game.PlayerCurFloorIndex(), 0);

    area->OnPutFromMine(1, 3);
    area->OnPutFromMine(0, 2);
    EXPECT_EQ(game.PlayerCurWallIndex(), 3);
    EXPECT_EQ(game.PlayerCurFloorIndex(), 2);
    EXPECT_EQ(game.PlayerBedroomWallIndex(), 0);
    EXPECT_EQ(game.PlayerBedroomFloorIndex(), 0);
}

TEST_F(GardenControllerTest, OpeningAsksEveryoneInOrderAndShowsTheHelpOnceAfterASecond) {
    // The listener keeps the callback instead of running it, so the test can check the state
    // between showing the help and the player finishing it.
    std::vector<AreaType> helps;
    std::function<void()> done;
    area->onShowAreaTutorial.AddListener([&](AreaType where, std::function<void()> onDone) {
        helps.push_back(where);
        done = std::move(onDone);
    });
    Build({{kBig, 0, 1}});
    area->OnOpenMap();
    // Build emptied the list after its own opening, so these four entries come from the second
    // opening.
    EXPECT_EQ(calls, (std::vector<std::string>{"PutVisitor", "PutCat", "TimeSetUp", "UpdatePositionWithCache"}));
    StepSeconds(0.5f);
    EXPECT_TRUE(helps.empty());
    // Together with the half second before, 1.5 seconds have passed, which is beyond the delay of
    // one second.
    StepSeconds(1.0f);
    EXPECT_EQ(helps, (std::vector<AreaType>{AreaType::Garden})) << "one help for both openings so far";
    EXPECT_FALSE(game.TutorialCheck().isTutGarden) << "not seen until the player has read it";
    done();
    EXPECT_TRUE(game.TutorialCheck().isTutGarden);
    EXPECT_FALSE(game.TutorialCheck().isTutBedroom);

    area->OnOpenMap();
    StepSeconds(1.5f);
    EXPECT_EQ(helps.size(), 1u);
}

}  // namespace
}  // namespace catnook
