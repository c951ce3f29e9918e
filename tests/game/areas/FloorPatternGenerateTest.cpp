/*
 * Checks how a floor or wall surface is covered with pooled tiles: which catalogue and index are
 * used, where the tiles go, how they are recycled, and what is logged when drawing is impossible.
 * The fixture registers sprites of known sizes, fills two catalogues and wires up a tiler and a
 * started pool. Tests then call GeneratePattern, either without an argument to draw the area's
 * saved pattern or with an index to draw that one, and inspect the active copies in the pool.
 * Expected counts and positions come from PatternTiling, so its own arithmetic is not checked
 * here.
 */
#include "game/areas/FloorPatternGenerate.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/support/SceneFixture.h"
#include "game/areas/FloorPatternItem.h"
#include "game/areas/PatternTiling.h"
#include "game/common/Extension.h"
#include "game/common/Poolers.h"
#include "support/LogLines.h"
#include "support/TestGame.h"

namespace catnook {
namespace {

class FloorPatternGenerateTest : public engine::test::SceneFixture {
protected:
    FloorPatternGenerateTest() {
        // Sizes are in pixels at 100 per world unit, so these are tiles of 2 x 2 and 1 x 1 units.
        Register("patterns/big", {200, 200});
        Register("patterns/small", {100, 100});
        Register("patterns/flat", {200, 0});
        floors.data = {"patterns/big", "patterns/small"};
        // Big and small are in the opposite order to the floors, so a tiler that reads the wrong
        // catalogue draws a visibly wrong sprite for the same index.
        walls.data = {"patterns/small", "patterns/big", "patterns/flat"};
        surface = world.CreateObject("Floor");
        tiler = surface->AddComponent<FloorPatternGenerate>();
        pools = world.CreateObject("Poolers")->AddComponent<Poolers>();
        pools->OnStart();
        tiler->pattern = &tileTemplate;
        tiler->parent = surface;
        tiler->floorData = &floors;
        tiler->wallData = &walls;
    }
    void Register(const char* name, engine::Vec2 size) {
        engine::SpriteInfo info;
        info.name = name;
        info.size = size;
        sprites.Register(info);
    }
    // Uses the tiler's bounds at the time of the call, so a test that changes them must do so
    // first.
    size_t TilesFor(engine::Vec2 tile) const { return PatternTiling::Positions(tiler->bounds, tile).size(); }
    // Returns the tiles in the pool's list order, which the position test relies on when it
    // compares them one by one.
    std::vector<FloorPatternItem*> Active() const {
        std::vector<FloorPatternItem*> active;
        for (auto* item : pools->GetList(tileTemplate))
            if (item->Object().ActiveSelf()) active.push_back(Extension::Cast<FloorPatternItem>(item));
        return active;
    }
    // Counts inactive copies too, so growth here means that new tiles were created and not reused.
    size_t Copies() const { return pools->GetList(tileTemplate).size(); }

    testing_support::TestGame t;
    GameManager& game = t.game();
    PatternData floors, walls;
    Poolers* pools = nullptr;
    Prefab tileTemplate = FloorPatternItem::Template();
    engine::GameObject* surface = nullptr;
    FloorPatternGenerate* tiler = nullptr;
};

TEST_F(FloorPatternGenerateTest, EachSurfaceDrawsItsAreasCurrentPatternAtItsOrder) {
    game.PlayerCurFloorIndex(0);
    game.PlayerCurWallIndex(1);
    game.PlayerBedroomFloorIndex(1);
    game.PlayerBedroomWallIndex(0);
    game.PlayerRooftopFloorIndex(1);
    struct Case {
        AreaType area;
        int renoType;
        const char* sprite;
        int order;
    };
    // A renoType of 0 is the floor and 1 the wall. Walls sort one below the ordinary floors, and
    // the rooftop floor has an order of its own.
    const Case cases[] = {
        {AreaType::Main, 0, "patterns/big", -21},
        {AreaType::Main, 1, "patterns/big", -22},
        {AreaType::Bedroom, 0, "patterns/small", -21},
        {AreaType::Bedroom, 1, "patterns/small", -22},
        {AreaType::Rooftop, 0, "patterns/small", -6},
        {AreaType::Rooftop, 1, "patterns/small", -22},  // a rooftop wall always uses pattern 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " area " + std::to_string(static_cast<int>(c.area)) + " reno " +
                     std::to_string(c.renoType));
        tiler->areaType = c.area;
        tiler->renoType = c.renoType;
        tiler->GeneratePattern();
        const auto active = Active();
        // The width serves for both sides because the sprites in these cases are square: 200
        // pixels give 2 units.
        const float side = sprites.Info(sprites.Find(c.sprite)).size.x / 100.0f;
        // The same tiler runs through each case, so leftovers from the previous one would make
        // this count too high.
        ASSERT_EQ(active.size(), TilesFor({side, side}));
        for (auto* tile : active) {
            EXPECT_EQ(tile->render->Sprite(), sprites.Find(c.sprite));
            EXPECT_EQ(tile->Object().SortingOrder(), c.order);
            EXPECT_EQ(tile->Object().Parent(), surface);
        }
    }
}

TEST_F(FloorPatternGenerateTest, TilesGoAtTheTilingPositionsInLocalCoordinates) {
    // Moves the surface off the origin so that local and world positions differ by 10 on both
    // axes. Tiles placed in world coordinates would fail the comparison.
    surface->SetLocalPosition({10, 10});
    tiler->bounds = {0, 2, 1, -1};
    tiler->GeneratePattern(1);  // 1x1 tiles
    const auto expected = PatternTiling::Positions(tiler->bounds, {1, 1});
    const auto active = Active();
    ASSERT_EQ(active.size(), expected.size());
    for (size_t i = 0; i < active.size(); ++i) EXPECT_EQ(active[i]->Object().LocalPosition(), expected[i]);
}

TEST_F(FloorPatternGenerateTest, ARedrawTakesBackTheTilesOfThePreviousPattern) {
    tiler->GeneratePattern(1);
    // The 1 x 1 tiles need more copies than the 2 x 2 ones, so this is the largest number the pool
    // should ever have to hold in this test.
    const size_t small = Active().size();
    tiler->GeneratePattern(0);
    EXPECT_EQ(Active().size(), TilesFor({2, 2}));
    EXPECT_EQ(Copies(), small);  // the big tiles reused the small ones
    tiler->GeneratePattern(1);
    EXPECT_EQ(Active().size(), small);
    // Going back to small tiles must reactivate the idle copies, leaving the total unchanged.
    EXPECT_EQ(Copies(), small);
}

TEST_F(FloorPatternGenerateTest, ATileWithoutHeightStopsWithAnError) {
    testing_support::LogLines log;
    tiler->renoType = 1;
    // Stepping by a height of zero would never reach the far edge, so the tiling has to refuse it.
    // Two messages are expected: the reason, and the catalogue entry it concerns.
    tiler->GeneratePattern(2);  // "patterns/flat" is 200 x 0
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(log.HasError("cannot cover a surface"));
    EXPECT_TRUE(log.HasError("wall pattern 2 (\"patterns/flat\") was not drawn"));
}

TEST_F(FloorPatternGenerateTest, ASpriteMissingFromTheLibraryDrawsNothing) {
    testing_support::LogLines log;
    // Index 1 is still within the catalogue, but its name was never registered. This failure
    // therefore comes from the sprite lookup and not from the range check.
    floors.data[1] = "patterns/missing";
    tiler->GeneratePattern(1);
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(log.HasError("floor pattern 1 (\"patterns/missing\") was not drawn"));
}

TEST_F(FloorPatternGenerateTest, APatternOutsideTheCatalogueKeepsWhatIsDrawn) {
    tiler->GeneratePattern(0);
    const size_t drawn = Active().size();
    // The nearest values on either side of the valid range 0 to 1. The range has to be checked
    // before the old tiles are taken back, or the surface would end up bare.
    for (int index : {-1, 2}) {
        // Created inside the loop so that each index has to produce its own message.
        testing_support::LogLines log;
        tiler->GeneratePattern(index);
        EXPECT_EQ(Active().size(), drawn);
        EXPECT_TRUE(log.HasError("no floor pattern " + std::to_string(index) + " (the catalogue has 2)"));
    }
}

TEST_F(FloorPatternGenerateTest, AnUnwiredTilerComplainsInsteadOfCrashing) {
    testing_support::LogLines log;
    tiler->pattern = nullptr;
    tiler->GeneratePattern(0);
    // The template is restored before the parent is cleared, so each call has exactly one thing
    // missing and each check is exercised separately. One error per call gives the total of two.
    tiler->pattern = &tileTemplate;
    tiler->parent = nullptr;
    tiler->GeneratePattern(0);
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.HasError("has no catalogue, tile template or parent"));
}

}  // namespace
}  // namespace catnook
