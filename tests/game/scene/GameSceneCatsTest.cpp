/*
 * Starts a saved house again and checks where its cats turn up. Each test puts records into the
 * first run's cat list, quits, restarts on that save and runs one frame before it looks for cats
 * in the world. One test compares the cats' indexes with those saved, the other the floor cats'
 * positions with the content's cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/pets/Cat.h"
#include "GameSceneTestSupport.h"
#include "support/LogLines.h"

namespace {

using catnook::GameManager;
using catnook::PlayerCatState;
using testing_support::GameSceneHarness;
using testing_support::LogLines;

TEST(GameSceneCats, ASavedHouseShowsEveryCatInTheLoungeAfterStartUp) {
    GameSceneHarness scene;
    GameManager& first = testing_support::StartWithCharacters(scene);
    first.PlayerUnlockCat().push_back({1, 100000, PlayerCatState::Full, 0, 0, {}, false});
    first.PlayerUnlockCat().push_back({3, 100000, PlayerCatState::Full, 0, 0, {}, false});
    first.PlayerUnlockCat().push_back({5, 100000, PlayerCatState::Full, 0, 0, {}, false});
    scene.Quit();

    LogLines log;
    scene.Restart();
    scene.harness().Frames(1);

    std::vector<int> shown;
    for (engine::GameObject* object : scene.harness().GetWorld().FindAllActive(catnook::Cat::kObjectName)) {
        const auto* figure = object->GetComponent<catnook::Cat>();
        ASSERT_NE(figure, nullptr);
        shown.push_back(figure->catIndex);
    }
    // The order in which the world lists the cats does not matter here, but a missing or doubled
    // cat still makes the lists differ.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 5}));
    EXPECT_FALSE(log.HasError("cannot place cats"));
}

// On a wide phone's screen the floor cats stay on the content's cells,
// clear of the door.
TEST(GameSceneCats, FloorCatsKeepTheirCellsOnAWideScreen) {
    GameSceneHarness scene;
    GameManager& first = testing_support::StartWithCharacters(scene);
    for (int cat = 0; cat < 12; ++cat) first.PlayerUnlockCat().push_back({cat, 100000, PlayerCatState::Full, 0, 0, {}, false});
    scene.Quit();

    scene.ScreenSize(2340, 1080);
    scene.Restart();
    scene.harness().Frames(1);

    const auto& regions = GameSceneHarness::Content().content.lounge.floorRegions;
    // An offset from the region's minimum must be a whole number of cells, within 0.001, and
    // inside the counts. With minWidth -2 and cellWidth 0.5, x = -0.5 gives column 3, which needs
    // a maxWidthCount of at least 4.
    auto onACell = [&regions](engine::Vec2 p) {
        return std::any_of(regions.begin(), regions.end(), [p](const catnook::CatArea& r) {
            const float x = (p.x - r.minWidth) / r.cellWidth;
            const float y = (p.y - r.minHeight) / r.cellHeight;
            return std::abs(x - std::round(x)) < 1e-3f && std::abs(y - std::round(y)) < 1e-3f && std::round(x) >= 0 &&
                   std::round(x) < r.maxWidthCount && std::round(y) >= 0 && std::round(y) < r.maxHeightCount;
        });
    };
    int onTheFloor = 0;
    for (engine::GameObject* object : scene.harness().GetWorld().FindAllActive(catnook::Cat::kObjectName)) {
        if (!object->Parent() || object->Parent()->Name() != "FloorCats") continue;
        ++onTheFloor;
        EXPECT_TRUE(onACell(object->LocalPosition()))
            << "a floor cat at (" << object->LocalPosition().x << ", " << object->LocalPosition().y << ")";
    }
    // Without a floor cat the loop above would check nothing and the test would pass.
    EXPECT_GT(onTheFloor, 0);
}

}  // namespace
