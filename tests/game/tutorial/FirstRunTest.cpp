#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHitTester.h"
#include "engine/ui/Text.h"
#include "game/common/Enums.h"
#include "game/save/SaveKeys.h"
#include "game/scene/GameContent.h"
#include "game/shop/UIShopItemView.h"
#include "game/tutorial/ClickPanel.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "support/FirstRun.h"
#include "support/GameSceneHarness.h"
#include "support/MoveIn.h"
#include "support/ScopedLogin.h"

namespace catnook {
namespace {

using testing_support::FirstRunSteps;
using testing_support::Play;

constexpr int kTiVi = static_cast<int>(LoungeItemType::TiVi);

int FirstStep(const std::string& name) {
    const auto& steps = FirstRunSteps();
    const auto it = std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return name == s.name; });
    return static_cast<int>(it - steps.begin());
}

int Televisions(const GameManager& game) {
    return static_cast<int>(std::count_if(game.LoungeItems().begin(), game.LoungeItems().end(),
                                          [](const PlayerLoungeItem& item) { return static_cast<int>(item.type) == kTiVi; }));
}

bool TelevisionInMap(const GameManager& game) {
    return std::any_of(game.Map().items.begin(), game.Map().items.end(), [](const LoungeMapItem& slot) {
        return slot.isHasItem && static_cast<int>(slot.type) == kTiVi;
    });
}

int FoodCost() { return testing_support::GameSceneHarness::Content().content.foodData.data.at(0).cost; }

class FirstRunTest : public ::testing::Test {
protected:
    FirstRunTest() { scene.skipTutorial = false; }

    // A new player who chose the two people on the first run's choice screen.
    GameManager& Choose() {
        GameManager& game = scene.Start();
        scene.harness().Advance(0.5);
        testing_support::MoveIn(scene.harness());
        return game;
    }
    void PlaySteps(int from, int to) {
        for (int k = from; k < to; ++k) Play(scene.harness(), FirstRunSteps()[static_cast<size_t>(k)].script);
    }
    engine::GameObject* Shown(const std::string& name) { return scene.harness().Find(name); }

    testing_support::GameSceneHarness scene;
};

TEST_F(FirstRunTest, TheWholeFirstRunByTapsGivesTheHouseATelevisionABowlAndFoodAndEndsForGood) {
    GameManager& game = Choose();
    // Chosen, but nothing stored or given yet.
    EXPECT_TRUE(game.IsOnTutorial);
    EXPECT_EQ(game.PlayerHeart(), 0);
    EXPECT_FALSE(scene.storage().HasKey(SaveKeys::IsConfigCharacter));
    EXPECT_TRUE(game.PlayerUnlockCat().empty());

    PlaySteps(0, FirstStep("Accept"));
    // The partner greets the player: name, look and skin colour.
    ASSERT_NE(Shown("step1Card"), nullptr);
    const auto& people = testing_support::GameSceneHarness::Content().content.people.humanData;
    engine::GameObject& card = *Shown("step1Card");
    EXPECT_EQ(card.Find("playerName")->GetComponent<engine::ui::Text>()->GetText(), "Mai");
    const Avatar* look = people.Look(HumanType::Female, 0);
    ASSERT_NE(look, nullptr);
    const auto* skin = card.Find("skin")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(skin->Sprite(), scene.harness().Sprites().Find(look->skin));
    EXPECT_EQ(skin->GetColor(), people.SkinColor(0));
    // The portrait carries the face and leaves holes for the tinted skin: the skin goes under it.
    EXPECT_LT(card.Find("skin")->SiblingIndex(), card.Find("avt")->SiblingIndex());

    PlaySteps(FirstStep("Accept"), FirstStep("Menu"));
    EXPECT_EQ(game.PlayerHeart(), ClickPanel::kGiftHearts);
    EXPECT_EQ(scene.storage().GetInt(SaveKeys::IsConfigCharacter), 1);
    ASSERT_EQ(game.PlayerUnlockCat().size(), 1u);
    EXPECT_EQ(game.PlayerUnlockCat()[0].catIndex, 1);
    EXPECT_EQ(testing_support::GameSceneHarness::Content().content.catData.data.at(1).catName, "Gray");
    // The guide has the pointer now, not the interface.
    EXPECT_FALSE(UI::ins->raycaster->Enabled());

    PlaySteps(FirstStep("Menu"), FirstStep("FoodFloor"));
    EXPECT_EQ(game.PlayerHeart(), ClickPanel::kGiftHearts - UIShopItemView::kTelevisionPrice);
    EXPECT_EQ(Televisions(game), 1);
    EXPECT_TRUE(TelevisionInMap(game));
    ASSERT_NE(Shown("step3"), nullptr) << "the feeding part follows the television";

    PlaySteps(FirstStep("FoodFloor"), FirstStep("TapBowl"));
    EXPECT_TRUE(game.FoodFloor().items.at(0).isHasBowl);
    EXPECT_TRUE(UI::ins->raycaster->Enabled());

    PlaySteps(FirstStep("TapBowl"), static_cast<int>(FirstRunSteps().size()));
    EXPECT_EQ(game.PlayerHeart(), ClickPanel::kGiftHearts - UIShopItemView::kTelevisionPrice - FoodCost());
    EXPECT_TRUE(game.FoodFloor().items.at(0).isHasFood);
    EXPECT_FALSE(game.IsOnTutorial);
    EXPECT_EQ(scene.storage().GetInt(SaveKeys::Tutorial), 1);
    EXPECT_EQ(TutorialController::ins, nullptr) << "the guide is gone";
    EXPECT_TRUE(UI::ins->raycaster->Enabled());
    EXPECT_EQ(UI::ins->raycaster->KeptOn(), nullptr);

    // The next start is an ordinary one, on the saved house.
    scene.Quit();
    GameManager& again = scene.Start();
    scene.harness().Advance(0.5);
    EXPECT_FALSE(again.IsOnTutorial);
    EXPECT_EQ(Shown("moveInBtn"), nullptr);
    EXPECT_EQ(again.PlayerHeart(), ClickPanel::kGiftHearts - UIShopItemView::kTelevisionPrice - FoodCost());
    EXPECT_EQ(Televisions(again), 1);
    EXPECT_TRUE(TelevisionInMap(again));
    EXPECT_TRUE(again.FoodFloor().items.at(0).isHasBowl);
    EXPECT_EQ(again.PlayerUnlockCat().size(), 1u);
}

// Logged in, the account hears of the characters at the accept and of the
// end once the local key is written; offline nothing is posted.
TEST_F(FirstRunTest, TheAccountHearsOfTheCharactersAndOfTheEndWhenLoggedIn) {
    for (const bool loggedIn : {true, false}) {
        SCOPED_TRACE(loggedIn ? "logged in" : "offline");
        testing_support::ScopedLogin login(loggedIn);
        testing_support::GameSceneHarness run;
        run.skipTutorial = false;
        std::vector<GameManager::CloudEntries> posted;
        bool keyFirst = true;
        run.afterBuild = [&] {
            GameManager::ins->onPostEntries.AddListener([&](const GameManager::CloudEntries& entries) {
                posted.push_back(entries);
                if (entries.front().first == SaveKeys::Tutorial)
                    keyFirst = run.storage().GetInt(SaveKeys::Tutorial) == 1;
            });
        };
        run.Start();
        run.harness().Advance(0.5);
        testing_support::MoveIn(run.harness());
        for (const auto& step : FirstRunSteps()) Play(run.harness(), step.script);
        if (!loggedIn) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.size(), 2u);
        EXPECT_EQ(posted[0].front().first, SaveKeys::IsConfigCharacter);
        EXPECT_EQ(posted[1], (GameManager::CloudEntries{{std::string(SaveKeys::Tutorial), "1"}}));
        EXPECT_TRUE(keyFirst);
    }
}

// Escape and Enter reach only what a tap would: while the guide lights one
// control they neither open the menu past it nor close the menu it opened,
// and the tour still ends as it should.
TEST_F(FirstRunTest, TheKeysDoNotGetPastTheGuide) {
    GameManager& game = Choose();
    PlaySteps(0, FirstStep("Menu"));
    const UIPopup& popup = *UI::ins->popup;
    for (const engine::Key key : {engine::Key::Escape, engine::Key::Enter}) {
        scene.harness().PressKey(key);
        scene.harness().Advance(0.6);
        EXPECT_FALSE(popup.isOnShow) << "the menu waits for its lit button";
    }
    PlaySteps(FirstStep("Menu"), FirstStep("Shop"));
    ASSERT_TRUE(popup.isOnShow);
    for (const engine::Key key : {engine::Key::Escape, engine::Key::Enter}) {
        scene.harness().PressKey(key);
        scene.harness().Advance(0.6);
        EXPECT_TRUE(popup.isOnShow) << "the menu the guide opened stays";
        EXPECT_EQ(popup.current, popup.menu);
    }
    PlaySteps(FirstStep("Shop"), static_cast<int>(FirstRunSteps().size()));
    EXPECT_FALSE(game.IsOnTutorial);
    EXPECT_EQ(Televisions(game), 1);
    EXPECT_EQ(scene.storage().GetInt(SaveKeys::Tutorial), 1);
}

struct StopCase {
    int steps;  // how many stretches of the first run were played
    bool quit;  // a quit (the game saves) or a kill
};

std::string StopName(const ::testing::TestParamInfo<StopCase>& info) {
    const std::string after = info.param.steps == 0 ? "Choice" : FirstRunSteps()[static_cast<size_t>(info.param.steps - 1)].name;
    return (info.param.quit ? "QuitAfter" : "KillAfter") + after;
}

class FirstRunStopTest : public FirstRunTest, public ::testing::WithParamInterface<StopCase> {};

// Wherever the first run is left, the next start finds a sound house: the
// gifts at most once, the television at most once and paid for with it,
// and either the choice again or an ordinary start.
TEST_P(FirstRunStopTest, TheNextStartFindsASoundHouse) {
    const StopCase stop = GetParam();
    Choose();
    PlaySteps(0, stop.steps);
    if (stop.quit) {
        scene.Quit();
        scene.Start();
    } else {
        scene.Restart();
    }
    scene.harness().Advance(0.5);
    GameManager& game = scene.game();

    if (stop.steps < FirstStep("Menu")) {
        // Not accepted: nothing was given and the choice comes back; the
        // whole first run can be played again.
        EXPECT_NE(Shown("moveInBtn"), nullptr);
        EXPECT_EQ(game.PlayerHeart(), 0);
        EXPECT_TRUE(game.PlayerUnlockCat().empty());
        EXPECT_FALSE(scene.storage().HasKey(SaveKeys::IsConfigCharacter));
        testing_support::MoveIn(scene.harness());
        PlaySteps(0, static_cast<int>(FirstRunSteps().size()));
        EXPECT_EQ(game.PlayerHeart(), ClickPanel::kGiftHearts - UIShopItemView::kTelevisionPrice - FoodCost());
        EXPECT_EQ(Televisions(game), 1);
        EXPECT_EQ(scene.storage().GetInt(SaveKeys::Tutorial), 1);
        return;
    }
    // Accepted: an ordinary start on the house the first run left.
    EXPECT_FALSE(game.IsOnTutorial);
    EXPECT_EQ(Shown("moveInBtn"), nullptr);
    EXPECT_NE(Shown("menuBtn"), nullptr);
    EXPECT_EQ(TutorialController::ins, nullptr);
    EXPECT_EQ(game.PlayerUnlockCat().size(), 1u);
    const int televisions = Televisions(game);
    EXPECT_LE(televisions, 1);
    EXPECT_EQ(TelevisionInMap(game), televisions == 1);
    const bool fed = game.FoodFloor().items.at(0).isHasFood;
    EXPECT_EQ(game.PlayerHeart(),
              ClickPanel::kGiftHearts - televisions * UIShopItemView::kTelevisionPrice - (fed ? FoodCost() : 0));
    // A kill keeps only what the accept stored, until the end of the first
    // run saves the house it furnished.
    if (!stop.quit) {
        const bool ended = stop.steps == static_cast<int>(FirstRunSteps().size());
        EXPECT_EQ(televisions, ended ? 1 : 0);
        EXPECT_EQ(fed, ended);
    }
}

std::vector<StopCase> EveryStop() {
    std::vector<StopCase> cases;
    for (int k = 0; k <= static_cast<int>(FirstRunSteps().size()); ++k) {
        cases.push_back({k, true});
        cases.push_back({k, false});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FirstRunStopTest, ::testing::ValuesIn(EveryStop()), StopName);

}  // namespace
}  // namespace catnook
