/*
 * Checks that cats saved in one session all appear as figures in the next, by quitting the scene,
 * restarting it and collecting the active Cat objects after one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // The indexes 1, 3 and 5 leave gaps, so a figure that took its list position as its index
    // would be noticed.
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
    // Sorting keeps the check independent of the order in which the world returns its objects.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 5}));
    EXPECT_FALSE(log.HasError("cannot place cats"));
}

}  // namespace
