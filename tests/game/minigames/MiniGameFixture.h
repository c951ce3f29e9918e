#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/menus/HouseAds.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGameController.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/UIMiniGameLose.h"
#include "game/minigames/UIMiniGameWin.h"
#include "game/minigames/UISelectMinigame.h"
#include "game/pets/CatController.h"
#include "game/ui/UI.h"
#include "game/scene/GameSceneTestSupport.h"

namespace testing_support {

// The real game scene of a new player, played through the minigame frame the
// way a player does: a tap opens the cat's choice, a game is picked, its help
// closed, the countdown waited out, the game ended in a win or a loss the way
// every game reports its end to the frame, a result window answered. Counts
// how often the house is restored.
class MiniGameFixture : public ::testing::Test {
public:
    // The first cat's three games: a landscape game, an upright one, and one resting.
    static constexpr int kLandscapeGame = 7;
    static constexpr int kUprightGame = 6;
    static constexpr int kRestingGame = 2;
    static constexpr int kHearts = 500;

    MiniGameFixture() {
        scene.afterBuild = [this] { catnook::UI::ins->onCloseMiniGame.AddListener([this] { ++restores; }); };
        StartFurnished(scene);
        cat().game = {{kLandscapeGame, kUprightGame, kRestingGame}, {0, -30, 5000}};
        game().PlayerHeart(kHearts);
        restores = 0;
    }

    catnook::GameManager& game() { return scene.game(); }
    catnook::PlayerCat& cat() { return game().PlayerUnlockCat().front(); }
    engine::World& world() { return scene.harness().GetWorld(); }
    catnook::UISelectMinigame& choice() { return *catnook::UISelectMinigame::ins; }
    catnook::UIMiniGame& layer() { return *catnook::UIMiniGame::ins; }
    catnook::MiniGameController* current() { return catnook::MiniGame::ins->GetController(); }
    catnook::HouseAds& ads() { return *scene.harness().Find("houseAds")->GetComponent<catnook::HouseAds>(); }

    void Advance(double seconds) { scene.harness().Advance(seconds); }
    void Tap(const std::string& name, double then = 0.1) {
        scene.harness().Tap(name);
        Advance(then);
    }
    bool Shown(const std::string& name) { return scene.harness().Find(name) != nullptr; }
    bool Interactable(const std::string& name) {
        engine::GameObject* o = scene.harness().Find(name);
        return o && o->GetComponent<engine::ui::Button>()->Interactable();
    }
    bool WinShown() { return layer().win->Object().ActiveSelf(); }
    bool LoseShown() { return layer().lose->Object().ActiveSelf(); }
    bool HelpShown() { return Shown("tutCloseBtn"); }
    bool InTheHouse() { return catnook::UI::ins->Object().ActiveSelf() && !current()->Object().ActiveSelf(); }
    bool Landscape() {
        return scene.harness().GetApp().ScreenFrame() == engine::PixelRect{0, 0, 1280, 720} &&
               world().Camera().HalfHeight() == catnook::UIMiniGame::kLandscapeHalfHeight;
    }

    // The first cat asks to play, as a tap on it does.
    void OpenChoice() {
        catnook::CatController::ins->onShowMinigames.Invoke(cat());
        Advance(0.3);
    }
    // Picks a slot's game and waits out the flash.
    void Pick(int slot) { Tap("playBtn" + std::to_string(slot), 1.1); }
    // Closes the first-play help if it shows and waits out the countdown.
    void ToPlay() {
        if (HelpShown()) Tap("tutCloseBtn", 0.3);
        Advance(3.1);
        ASSERT_TRUE(current()->IsOnGame()) << "the game runs after the countdown";
    }
    // The running game ends as a game does at its end: it stops, and the frame
    // hears of the win with the game's reward or of the loss. The games' own
    // tests reach these ends by play.
    void Win(double then = 1.5) {
        ASSERT_TRUE(current()->IsOnGame()) << "a game ends only while it runs";
        const int reward = GameSceneHarness::Content().content.miniGameData.Get(MiniGameIndex()).rewardValue;
        current()->OnWin();
        layer().OnWin(reward);
        Advance(then);
    }
    void Lose(double then = 1.5) {
        ASSERT_TRUE(current()->IsOnGame()) << "a game ends only while it runs";
        current()->GetUI()->OnLose();
        Advance(then);
    }
    // The minigame index of the game open now.
    int MiniGameIndex() {
        const auto& controllers = catnook::MiniGame::ins->controllers;
        for (size_t i = 0; i < controllers.size(); ++i)
            if (controllers[i] == current()) return static_cast<int>(i);
        ADD_FAILURE() << "no game is open";
        return 0;
    }
    void PlayAndWin(int slot) {
        OpenChoice();
        Pick(slot);
        ToPlay();
        Win();
        ASSERT_TRUE(WinShown());
    }
    void PlayAndLose(int slot) {
        OpenChoice();
        Pick(slot);
        ToPlay();
        Lose();
        ASSERT_TRUE(LoseShown());
    }

    GameSceneHarness scene;
    int restores = 0;
};

}  // namespace testing_support
