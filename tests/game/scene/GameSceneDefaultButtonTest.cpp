#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/menus/UIPopupGetLove.h"
#include "game/people/UIReselectCharacter.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UISaveNotice.h"
#include "game/ui/UIUnlockArea.h"
#include "GameSceneTestSupport.h"

namespace catnook {
namespace {

using testing_support::GameSceneHarness;
using testing_support::Systems;

// A window with one obvious answer, opened the way the game opens it (by
// taps where a tap opens it), and whether Enter gave that answer.
struct DefaultCase {
    const char* name;
    std::vector<std::string> taps;
    std::function<void(GameManager&, UI&)> open;
    std::function<bool(GameManager&, UI&)> answered;
};

class GameSceneDefaultButtonTest : public ::testing::TestWithParam<DefaultCase> {
protected:
    GameSceneDefaultButtonTest() : game(testing_support::StartFurnished(scene)) {}

    GameSceneHarness scene;
    GameManager& game;
};

TEST_P(GameSceneDefaultButtonTest, EnterGivesTheWindowsObviousAnswer) {
    UI& ui = *Systems(game).ui;
    if (GetParam().open) GetParam().open(game, ui);
    for (const std::string& tap : GetParam().taps) {
        scene.harness().Tap(tap);
        scene.harness().Advance(0.5);
    }
    ASSERT_FALSE(GetParam().answered(game, ui)) << "not before the key";
    scene.harness().PressKey(engine::Key::Enter);
    scene.harness().Advance(0.5);
    EXPECT_TRUE(GetParam().answered(game, ui));
}

bool GardenOpen(GameManager& g, UI&) { return g.Areas()[static_cast<size_t>(AreaType::Garden)].state == AreaState::Unlock; }

INSTANTIATE_TEST_SUITE_P(
    Windows, GameSceneDefaultButtonTest,
    ::testing::Values(
        // A confirmation over the menu: its yes buys the area.
        DefaultCase{"TheAreaOfferBuys",
                    {"menuBtn", "gardenBtn"},
                    [](GameManager& g, UI&) { g.PlayerHeart(UIUnlockArea::Price(AreaType::Garden)); },
                    GardenOpen},
        // A popup's confirmation: choosing the people again is paid.
        DefaultCase{"TheCharacterChoicePays",
                    {"menuBtn", "settingBtn", "characterBtn"},
                    [](GameManager& g, UI&) { g.PlayerHeart(UIReselectCharacter::payCostReselect); },
                    [](GameManager& g, UI&) { return g.PlayerHeart() == 0; }},
        // Notices over the house: their OK closes them.
        DefaultCase{"TheLunchBoxRewardIsTaken",
                    {},
                    [](GameManager&, UI& u) { u.getLove->OnShow(); },
                    [](GameManager&, UI& u) { return !u.getLove->Object().ActiveSelf(); }},
        DefaultCase{"TheSaveNoticeCloses",
                    {},
                    // As a start on a folder that cannot be written shows it.
                    [](GameManager&, UI& u) { u.saveNotice->Object().SetActive(true); },
                    [](GameManager&, UI& u) { return !u.saveNotice->Object().ActiveSelf(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSceneDefaultButton, TwoNoticesAreAnsweredOneAtATimeTheTopOneFirst) {
    GameSceneHarness scene;
    GameManager& game = testing_support::StartFurnished(scene);
    UI& ui = *Systems(game).ui;
    ui.saveNotice->Object().SetActive(true);
    ui.getLove->OnShow();
    const auto open = [&] {
        return std::vector<bool>{ui.saveNotice->Object().ActiveSelf(), ui.getLove->Object().ActiveSelf()};
    };
    scene.harness().PressKey(engine::Key::Enter);
    const std::vector<bool> afterOne = open();
    EXPECT_NE(afterOne[0], afterOne[1]) << "only the window on top takes the key";
    scene.harness().PressKey(engine::Key::Enter);
    EXPECT_EQ(open(), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace catnook
