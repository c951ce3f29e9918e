#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/common/Config.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/pets/BowlInMap.h"
#include "game/pets/BowlItem.h"
#include "game/pets/Cat.h"
#include "game/pets/CatRig.h"
#include "game/pets/FoodFloorController.h"
#include "game/ui/UI.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::Config;
using catnook::GameManager;
using catnook::PlayerCatState;
using testing_support::GameSceneHarness;
using testing_support::Systems;

// Bowls on two slots of the food floor, three portions each.
constexpr int kBowlA = 2;
constexpr int kBowlB = 5;

class GameSceneFeedingTest : public ::testing::Test {
protected:
    // Cats whose fullness ends one after the other in the first seconds, and
    // two filled bowls, saved and started again so the food floor draws the
    // bowls from the save as a new start of the game does.
    void StartHouse(int cats) {
        GameManager& first = testing_support::StartWithCharacters(scene);
        first.PlayerUnlockCat().clear();
        for (int c = 1; c <= cats; ++c) first.PlayerUnlockCat().push_back({c, c, PlayerCatState::Full, 0, 0, {}, false});
        for (int slot : {kBowlA, kBowlB})
            first.FoodFloor().items[slot] = {true, true, 0, 0, slot, 3, Config::BaseTimeFoodExist};
        scene.Quit();
        g = &scene.Restart();
    }
    int Portions() {
        catnook::FoodFloorController& floor = *Systems(*g).foodFloorController;
        return floor.GetBowl(kBowlA)->foodCount + floor.GetBowl(kBowlB)->foodCount;
    }
    std::vector<int> EatingAt() {
        std::vector<int> slots;
        for (const auto& cat : g->PlayerUnlockCat())
            if (cat.state == PlayerCatState::Eating) slots.push_back(cat.putIndex);
        std::sort(slots.begin(), slots.end());
        return slots;
    }

    GameSceneHarness scene;
    GameManager* g = nullptr;
};

TEST_F(GameSceneFeedingTest, TwoCatsNeverEatAtOneBowl) {
    StartHouse(3);
    testing_support::Seconds(scene, 3);
    EXPECT_EQ(EatingAt(), (std::vector<int>{kBowlA, kBowlB})) << "one cat at each bowl";
    EXPECT_EQ(g->PlayerUnlockCat()[2].state, PlayerCatState::Hungry) << "the third finds no free bowl";

    // The cats look for a bowl when hunger begins, when the food floor opens
    // and when they are placed anew: the player goes back and forth between
    // the lounge and the food floor while they eat.
    int meals = 0;
    int portions = Portions();
    for (int second = 0; second < 2 * Config::BaseTimeEating + 100; ++second) {
        if (second % 100 == 50)
            Systems(*g).ui->Open(second % 200 == 50 ? catnook::AreaType::FoodFloor : catnook::AreaType::Main);
        testing_support::Seconds(scene, 1);
        const std::vector<int> eating = EatingAt();
        ASSERT_EQ(std::set<int>(eating.begin(), eating.end()).size(), eating.size())
            << "two cats at one bowl after " << second << " s";
        for (int slot : eating) ASSERT_TRUE(Systems(*g).foodFloorController->GetBowl(slot)->isHasBowl);
        meals += portions - Portions();
        portions = Portions();
    }
    EXPECT_EQ(meals, 3) << "each cat ate once";
    for (const auto& cat : g->PlayerUnlockCat()) EXPECT_EQ(cat.state, PlayerCatState::Full);
    EXPECT_EQ(g->FoodFloor().items[kBowlA].foodCount + g->FoodFloor().items[kBowlB].foodCount, 3)
        << "the saved floor counts the same portions";
}

TEST_F(GameSceneFeedingTest, AnEatingCatHasItsHeadInTheFoodBehindTheBowlsRim) {
    StartHouse(2);
    testing_support::Seconds(scene, 3);
    Systems(*g).ui->Open(catnook::AreaType::FoodFloor);
    scene.harness().Advance(1.0);
    catnook::FoodFloorController& floor = *Systems(*g).foodFloorController;
    for (int slot : {kBowlA, kBowlB}) {
        SCOPED_TRACE(slot);
        const catnook::BowlItem& bowl = *floor.GetBowl(slot)->item;
        const catnook::Cat* cat = bowl.Object().GetComponentInChildren<catnook::Cat>();
        ASSERT_NE(cat, nullptr) << "a cat eats here";
        // The head's joint (the chin) is on the food, whatever the eating pose.
        const engine::Vec2 chin = cat->Object().Position() + cat->anim->BoneLocalPosition(catnook::CatRig::kHeadBone);
        const engine::Vec2 food = bowl.food->Object().Position();
        EXPECT_NEAR(chin.x, food.x, 0.01f);
        EXPECT_NEAR(chin.y, food.y, 0.01f);
        // Drawn behind the bowl and its food, so the rim hides the chin.
        EXPECT_LT(cat->Object().SortingOrder(), bowl.Object().SortingOrder());
        EXPECT_LT(cat->Object().SortingOrder(), bowl.food->Object().SortingOrder());
    }
}

}  // namespace
