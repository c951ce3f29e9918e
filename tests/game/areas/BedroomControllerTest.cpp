/*
 * Drives the bedroom's controller through building a saved layout, moving and storing furniture,
 * placing items from the shop, and changing floor and wall patterns. Changes to furniture are read
 * back as a layout string of slot=type@anchor entries together with the ownership state of the
 * pieces. Pattern changes are read back from the sprites of the active pooled tiles. A shop
 * placement has two steps: the controller shows it first, and the layout changes when the edit
 * mode's onPutComplete is run.
 */
#include "game/areas/BedroomController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/areas/FloorPatternGenerate.h"
#include "support/LogLines.h"
#include "FurnishedAreaFixture.h"
#include "SmallBedroom.h"

namespace catnook {
namespace {

using engine::test::VecNear;
using test::kBed;
using test::kCurtain;
using test::kNightStand;
using test::kRug;

// The surface patterns plus two variants of each furniture type, which are the names the fixture
// is given to work with.
std::vector<std::string> BedroomSprites() {
    std::vector<std::string> names = {"floor/0", "floor/1", "wall/0", "wall/1"};
    for (int t = 0; t < kBedroomItemTypeCount; ++t)
        for (int v = 0; v < 2; ++v) names.push_back(test::BedroomSprite(t, v));
    return names;
}

class BedroomControllerTest : public test::FurnishedAreaFixture<BedroomController> {
protected:
    BedroomControllerTest() : FurnishedAreaFixture(test::SmallBedroom(), test::SmallBedroomMap(), BedroomSprites()) {
        area->mainContent = world.CreateObject("MainContent", root);
        // Position in these lists is the pattern index used by the game data, so index 1 means
        // "floor/1" or "wall/1".
        floors.data = {"floor/0", "floor/1"};
        walls.data = {"wall/0", "wall/1"};
        area->floor = Surface("Floor", 0, area->floorPattern);
        area->wall = Surface("Wall", 1, area->wallPattern);
        game.PlayerUnlockFloors({0});
        game.PlayerUnlockWalls({0});
    }
    FloorPatternGenerate* Surface(const char* name, int renoType, const Prefab& tile) {
        auto* tiler = world.CreateObject(name, root)->AddComponent<FloorPatternGenerate>();
        // Keeps the address of the caller's prefab, so it has to be the area's own member and not
        // a temporary. Drawn later looks up the pool with that same prefab.
        tiler->pattern = &tile;
        tiler->parent = &tiler->Object();
        tiler->bounds = {-2, 2, 1, -1};
        tiler->renoType = renoType;
        tiler->areaType = AreaType::Bedroom;
        tiler->floorData = &floors;
        tiler->wallData = &walls;
        return tiler;
    }
    // The sprite the surface is drawn with, or "" when nothing is drawn.
    std::string Drawn(const Prefab& tile) const {
        // A set, because many tiles share one sprite. More than one name means tiles of an earlier
        // pattern were left active, which the size check reports. Inactive copies are skipped
        // since the pool keeps them for reuse.
        std::set<std::string> names;
        for (PoolItem* copy : pools->GetList(tile))
            if (copy->Object().ActiveSelf())
                names.insert(world.Sprites().Info(copy->Object().GetComponent<engine::SpriteRenderer>()->Sprite()).name);
        EXPECT_LE(names.size(), 1u);
        return names.empty() ? "" : *names.begin();
    }
    PatternData floors, walls;
};

// Curtains belong under mainContent while other furniture goes under the area's parent. The parent
// is checked on three separate paths: the initial build, a move in edit mode and a placement from
// the shop.
TEST_F(BedroomControllerTest, CurtainsStandUnderTheFrontLayerAtTheirOwnPlace) {
    Build({{kCurtain, 0, 2}, {kBed, 1, 0}});
    EXPECT_EQ(At(2).Object().Parent(), area->mainContent);
    EXPECT_TRUE(VecNear(At(2).Object().LocalPosition(), {2.0f, 1.0f})) << "no drop, unlike the lounge's door";
    EXPECT_EQ(At(0).Object().Parent(), area->parent);

    editMode->isOnEditMode = true;
    area->OnSelectItem(2);
    area->SetVisualItem(3);
    // The curtain (type 4) has left slot 2 and is anchored at 3, and the bed still covers 0 and 1.
    EXPECT_EQ(Layout(), "0=0@0 1=0@0 3=4@3");
    EXPECT_EQ(At(3).Object().Parent(), area->mainContent);

    editMode->isEditFromShop = true;
    area->OnSelectItemFromShop(kCurtain, 1);
    area->SetVisualItemFromShop(2);
    Run(editMode->onPutComplete);
    EXPECT_EQ(At(2).Object().Parent(), area->mainContent);
    EXPECT_TRUE(VecNear(At(2).Object().LocalPosition(), {2.0f, 1.0f}));
}

TEST_F(BedroomControllerTest, PatternsAreTheBedroomsOwnWhileTheOwnedListsAreTheHouses) {
    game.PlayerCurFloorIndex(0);
    game.PlayerCurWallIndex(0);
    // Differs from the lounge's wall index 0, so reading the wrong field would show as "wall/0".
    game.PlayerBedroomWallIndex(1);
    game.PlayerUnlockWalls({0, 1});
    Build({});
    EXPECT_EQ(Drawn(area->floorPattern), "floor/0");
    EXPECT_EQ(Drawn(area->wallPattern), "wall/1") << "the bedroom's own wall, not the lounge's";

    // The first argument picks the surface, 0 for floor and 1 for wall; the second is the pattern.
    // This is a preview: the saved index stays 0, which is why cancelling can bring "floor/0"
    // back.
    area->OnChangeFloorWallOnEdit(0, 1);
    EXPECT_EQ(Drawn(area->floorPattern), "floor/1");
    area->OnCancelPutFloorOrWall(0);
    EXPECT_EQ(Drawn(area->floorPattern), "floor/0") << "the saved floor comes back";

    area->OnUnlockNewWallOrFloor(0, 1);
    EXPECT_EQ(game.PlayerBedroomFloorIndex(), 1);
    EXPECT_EQ(game.PlayerCurFloorIndex(), 0) << "the lounge keeps its floor";
    EXPECT_EQ(game.PlayerUnlockFloors(), (std::vector<int>{0, 1})) << "owned for the whole house";
    EXPECT_EQ(Drawn(area->floorPattern), "floor/1");

    area->OnChangeFloorWallOnEdit(1, 0);
    // Pattern 0 is already owned, so the owned list must not gain a duplicate. The previewed
    // "wall/0" gives way to the saved "wall/1", whereas OnPutFromMine below saves the chosen index
    // and keeps it drawn.
    area->OnPutMineFloorOrWall(1, 0);
    EXPECT_EQ(game.PlayerUnlockWalls(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Drawn(area->wallPattern), "wall/1");

    area->OnChangeFloorWallOnEdit(1, 0);
    area->OnPutFromMine(1, 0);
    EXPECT_EQ(game.PlayerBedroomWallIndex(), 0);
    EXPECT_EQ(game.PlayerCurWallIndex(), 0);
    EXPECT_EQ(Drawn(area->wallPattern), "wall/0");
}

TEST_F(BedroomControllerTest, AConfirmedShopPlacementSendsTheClearedPieceToStorageWithItsGuests) {
    testing_support::LogLines log;
    Build({{kBed, 0, 0}, {kNightStand, 1, 5}});
    PlayerWildCatInfo cat;
    cat.areaType = AreaType::Bedroom;
    cat.itemType = kBed;
    // The two cats differ only in their area. Clearing the bed must remove the bedroom's cat and
    // leave the garden's, so matching on item type alone would fail.
    game.PlayerWildCatData().data.push_back(cat);
    cat.areaType = AreaType::Garden;
    game.PlayerWildCatData().data.push_back(cat);
    At(0).isHasCat = true;

    editMode->isOnEditMode = editMode->isEditFromShop = true;
    area->OnSelectItemFromShop(kRug, 0);
    area->SetVisualItemFromShop(4);
    EXPECT_TRUE(editMode->hasMoveMine->ActiveSelf()) << "the edit bar hears of the placement at once";
    // Until onPutComplete runs the rug is not in the layout and the bed still holds slots 0 and 1.
    EXPECT_EQ(Layout(), "0=0@0 1=0@0 5=10@5");
    Run(editMode->onPutComplete);

    // The rug at slot 4 displaces the bed although the bed covers 0 and 1. Both bed slots must go
    // together, while the night stand at 5 stays equipped.
    EXPECT_EQ(Layout(), "4=12@4 5=10@5");
    EXPECT_EQ(Owned(kBed), ItemState::Unlock);
    EXPECT_EQ(Owned(kNightStand, 1), ItemState::Equipped);
    ASSERT_EQ(game.PlayerWildCatData().data.size(), 1u);
    EXPECT_EQ(game.PlayerWildCatData().data[0].areaType, AreaType::Garden);
    EXPECT_EQ(calls, std::vector<std::string>{"PutCat"});
    EXPECT_TRUE(log.HasInfo("[0]     0    Bed"));
    EXPECT_TRUE(log.HasInfo("0    4"));
}

TEST_F(BedroomControllerTest, MovingAndStoringKeepTheFootprintsWhole) {
    Build({{kBed, 0, 0}, {kNightStand, 0, 5}});
    editMode->isOnEditMode = true;
    area->OnSelectItem(5);
    area->SetVisualItem(1);  // onto the bed's second slot: the whole bed goes
    // Only the bed's second slot was hit, yet slot 0 is cleared too; half a footprint would leave
    // a slot whose anchor is gone. Slot 5 is vacated by the move.
    EXPECT_EQ(Layout(), "1=10@1");
    EXPECT_EQ(Owned(kBed), ItemState::Unlock);
    EXPECT_EQ(Owned(kNightStand), ItemState::Equipped);

    area->OnMoveMineObject(1);
    // An empty string means no slot holds an item.
    EXPECT_EQ(Layout(), "");
    EXPECT_EQ(Owned(kNightStand), ItemState::Unlock);
}

TEST_F(BedroomControllerTest, ALockedBedroomSeatsNobodyAndCancellingIsLogged) {
    testing_support::LogLines log;
    Build({{kBed, 0, 0}});
    // Shows first that the bed can seat a cat, so the refusal below can come only from the lock.
    // The state is changed after the build, so it has to be consulted at query time.
    EXPECT_TRUE(area->PutCat());
    game.Areas()[static_cast<size_t>(AreaType::Bedroom)].state = AreaState::Lock;
    EXPECT_FALSE(area->PutCat());
    EXPECT_FALSE(area->CheckHasItem(kBed));

    area->OnOpenCollider2D();
    area->OnSelectItem(0);
    // Selecting a piece switches its collider off and cancelling must switch it on again, or the
    // piece would stay disabled.
    EXPECT_FALSE(At(0).col->Enabled());
    area->OnCancelSelect(0);
    EXPECT_TRUE(At(0).col->Enabled());
    EXPECT_TRUE(log.HasInfo("OnCancel!"));
}

}  // namespace
}  // namespace catnook
