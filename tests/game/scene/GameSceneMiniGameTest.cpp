#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/areas/LoungeController.h"
#include "game/menus/ManagerAds.h"
#include "game/people/HumanController.h"
#include "game/people/HumanItem.h"
#include "game/ui/UI.h"
#include "GameSceneTestSupport.h"
#include "support/GameSceneHarness.h"

namespace {

using catnook::HumanController;
using catnook::UI;

// A minigame takes the screen and gives it back: the house, the people and
// the interface go and come back, and the banner ad goes, as the scene wires them.
TEST(GameSceneMiniGameTest, TheHouseThePeopleAndTheBannerFollowTheMinigame) {
    testing_support::GameSceneHarness scene;
    catnook::GameManager& game = testing_support::StartWithCharacters(scene);
    scene.harness().Advance(1);
    catnook::ManagerAds::Ins->ShowBanner();
    engine::GameObject& lounge = testing_support::Systems(game).loungeController->Object();
    ASSERT_TRUE(lounge.ActiveSelf());
    catnook::HumanItem& player = *HumanController::ins->humans[0];
    ASSERT_TRUE(player.IsShown());  // the player is always in the house

    UI::ins->OnShowMiniGame();
    EXPECT_FALSE(lounge.ActiveSelf());
    EXPECT_FALSE(UI::ins->Object().ActiveSelf());
    EXPECT_FALSE(player.IsShown());

    UI::ins->OnCloseMiniGame();
    EXPECT_TRUE(lounge.ActiveSelf());
    EXPECT_TRUE(UI::ins->Object().ActiveSelf());
    EXPECT_TRUE(player.IsShown());
    EXPECT_FALSE(catnook::ManagerAds::Ins->isCanShowBanner);
}

}  // namespace
