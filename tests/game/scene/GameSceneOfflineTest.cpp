/*
 * Leaves a house with two cats and a visitor, starts the game again from the save and compares
 * what is on screen with what the save says. One test restarts at once and expects nothing to
 * change; the other moves the clock six hours on before the restart and expects the time away to
 * be counted. LeaveHouse sets up the same house for both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "engine/scene/GameObject.h"
#include "game/pets/Cat.h"
#include "game/pets/VisitorItem.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::GameManager;
using catnook::LoungeItemType;
using catnook::PlayerCatState;
using testing_support::GameSceneHarness;

constexpr int kSofaSlot = 17;  // the starting sofa's slot; variant 0 seats a bear

// A house with a bear on the sofa and two full cats, left at FixedNow.
void LeaveHouse(GameSceneHarness& scene) {
    GameManager& g = testing_support::StartWithCharacters(scene);
    g.Map().items.at(kSofaSlot) = {true, LoungeItemType::Sofa, 0, kSofaSlot};
    g.PlayerVisitorData().data = {{catnook::VisitorType::Bear, 900, catnook::AreaType::Main, true,
                                   static_cast<int>(LoungeItemType::Sofa), 0, false, false}};
    g.PlayerUnlockCat() = {{1, 3000, PlayerCatState::Full, 0, 0, {{0, 1, 2}, {600, 600, 600}}, false},
                           {3, 100000, PlayerCatState::Full, 0, 0, {{3, 4, 5}, {600, 600, 600}}, false}};
    scene.Quit();
}

// The cat figures on screen by cat, with whether each shows its hungry bubble.
std::map<int, bool> ShownCats(GameSceneHarness& scene) {
    // Keyed by cat, so comparing the whole map also fails when a cat is missing or an unexpected
    // one is shown.
    std::map<int, bool> shown;
    for (engine::GameObject* object : scene.harness().GetWorld().FindAllActive(catnook::Cat::kObjectName)) {
        const auto* figure = object->GetComponent<catnook::Cat>();
        const catnook::PlayerCat* cat = figure ? figure->CurCat() : nullptr;
        // Figures that have no cat at the moment are left out.
        if (!cat) continue;
        shown[figure->catIndex] = figure->notification->ActiveSelf() && catnook::Cat::BubbleFor(*cat) == catnook::Cat::kHungry;
    }
    return shown;
}

size_t ShownVisitors(GameSceneHarness& scene) {
    return scene.harness().GetWorld().FindAllActive(catnook::VisitorItem::kObjectName).size();
}

TEST(GameSceneOffline, AQuickRestartShowsTheHouseAsItWasLeft) {
    GameSceneHarness scene;
    LeaveHouse(scene);
    GameManager& g = scene.Restart();
    scene.harness().Frames(2);
    EXPECT_EQ(g.PlayerVisitorData().data.size(), 1u);
    EXPECT_EQ(ShownVisitors(scene), 1u);
    EXPECT_EQ(ShownCats(scene), (std::map<int, bool>{{1, false}, {3, false}}));
}

TEST(GameSceneOffline, SixHoursLaterTheCatsAreHungryAndTheVisitorHasGone) {
    GameSceneHarness scene;
    LeaveHouse(scene);
    // The clock is set before the restart, because the time away is worked out as the game starts.
    scene.StartTime(testing_support::FixedNow() + std::chrono::hours(6));
    GameManager& g = scene.Restart();
    scene.harness().Frames(2);

    ASSERT_EQ(g.PlayerUnlockCat().size(), 2u);
    EXPECT_EQ(g.PlayerUnlockCat()[0].state, PlayerCatState::Hungry);
    // The second cat was full for far longer than six hours' fifth.
    EXPECT_EQ(g.PlayerUnlockCat()[1].state, PlayerCatState::Full);
    // Time away counts at a fifth: six hours are 21600 s, a fifth is 4320. The first cat's 3000 is
    // used up, so it is hungry; the second falls to about 95680, below the limit of 96000.
    EXPECT_LT(g.PlayerUnlockCat()[1].timeCount, 100000 - 4000);
    EXPECT_TRUE(g.PlayerVisitorData().data.empty());
    EXPECT_EQ(ShownVisitors(scene), 0u);
    EXPECT_EQ(ShownCats(scene), (std::map<int, bool>{{1, true}, {3, false}}));
}

}  // namespace
