#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/App.h"
#include "engine/automation/Script.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cooking/UIBento.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/arrows/NauAn3Controller.h"
#include "game/minigames/balance/NauAn1Controller.h"
#include "game/minigames/timing/NauAn2Controller.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "support/CounterTilt.h"
#include "../scene/GameSceneTestSupport.h"

namespace testing_support {

// The real game scene of a furnished house with hearts to spend, and the
// ways a player plays the cooking games: leaning against the tray's tilt
// keeps it level, full tilt tips it; a tap on the marker or far from it; a swipe the way
// the waiting arrow asks.
class CookingFixture : public ::testing::Test {
public:
    static constexpr int kHearts = 1000;
    static constexpr int kBalance = 12;
    static constexpr int kTiming = 13;
    static constexpr int kArrows = 14;
    // Frames of 1/60 s before a loop gives up.
    static constexpr int kFrameLimit = 60 * 200;

    explicit CookingFixture(const char* start = "2025-03-01 10:00:00") {
        scene.StartTime(engine::ParseLocalTime(start));
        StartFurnished(scene);
        game().PlayerHeart(kHearts);
    }

    catnook::GameManager& game() { return scene.game(); }
    engine::World& world() { return scene.harness().GetWorld(); }
    catnook::UIMiniGame& layer() { return *catnook::UIMiniGame::ins; }
    catnook::MiniGameController* current() { return catnook::MiniGame::ins->GetController(); }
    catnook::UIBento& bento() { return *dynamic_cast<catnook::UIBento*>(catnook::UI::ins->popup->bento); }

    void Advance(double seconds) { scene.harness().Advance(seconds); }
    void Frame() { scene.harness().Frames(1); }
    void Tap(const std::string& name, double then = 0.1) {
        scene.harness().Tap(name);
        Advance(then);
    }
    bool Shown(const std::string& name) { return scene.harness().Find(name) != nullptr; }
    // The device tilted sideways from the next frame on (as the arrow keys do).
    void Tilt(float x) {
        scene.harness().GetApp().StepFrame(1.0f / 60, [x](engine::Input& input) { input.SetAcceleration({x, 0}); });
    }

    // Opens cooking game `index` for a dish as the lunch box does, closes
    // its help the first time and waits out the countdown.
    void OpenGame(int index, catnook::FoodType type = catnook::FoodType::SideDish, int food = 1) {
        catnook::UI::ins->OnShowMiniGame();
        layer().PlayFlash(index, type, food);
        Advance(1.1);
        AwaitPlay();
    }
    // Through the help page (once per game) and the countdown.
    void AwaitPlay() {
        if (Shown("tutCloseBtn")) Tap("tutCloseBtn", 0.3);
        for (int i = 0; i < kFrameLimit && !current()->IsOnGame(); ++i) Frame();
        ASSERT_TRUE(current()->IsOnGame()) << "the game runs after the countdown";
    }
    bool WinShown() { return Shown("winBento"); }
    bool LoseShown() { return Shown("loseBento"); }
    // Frames until the game's result window shows.
    void AwaitResult() {
        for (int i = 0; i < kFrameLimit && !WinShown() && !LoseShown(); ++i) Frame();
    }

    // --- playing
    void PlayBalance(bool win) {
        auto& balance = dynamic_cast<catnook::NauAn1Controller&>(*current());
        if (win) {
            for (int i = 0; i < kFrameLimit && !WinShown() && !LoseShown(); ++i) Tilt(CounterTilt(balance.curRotation));
        } else {
            Tilt(1);
            AwaitResult();
        }
        Tilt(0);
    }
    // One tap of the timing bar: on the marker, or well away from it.
    void TapTiming(bool onTarget) {
        auto& timing = dynamic_cast<catnook::NauAn2Controller&>(*current());
        for (int i = 0; i < kFrameLimit; ++i) {
            const float off = std::abs(timing.curPoint - timing.targetPoint);
            if (timing.isOnMove && (onTarget ? off <= timing.delta * 0.98f : off > 0.1f)) break;
            Frame();
        }
        scene.harness().TapWorld({0, -2});
    }
    void PlayTiming(bool win) {
        for (int attempt = 0; attempt < 8 && !WinShown() && !LoseShown(); ++attempt) {
            TapTiming(win);
            // The next attempt, or the end.
            Advance(0.3);
            for (int i = 0; i < kFrameLimit && !current()->IsOnGame() && !WinShown() && !LoseShown(); ++i) Frame();
        }
    }
    // Swipes the waiting arrow the way it asks: `answers` times.
    void AnswerArrows(int answers) {
        auto& arrows = dynamic_cast<catnook::NauAn3Controller&>(*current());
        const engine::Vec2 pad = scene.harness().Find("swipePad")->Position();
        for (int answered = 0, i = 0; answered < answers && i < kFrameLimit; ++i) {
            if (!arrows.isHasArrowLeft || !arrows.isOnGame) {
                Frame();
                continue;
            }
            static constexpr engine::Vec2 kWays[] = {{-1.5f, 0}, {0, 1.5f}, {1.5f, 0}, {0, -1.5f}};
            scene.harness().Do().Drag(pad, pad + kWays[static_cast<int>(arrows.leftAngle)], 0.05);
            ++answered;
        }
    }

    GameSceneHarness scene;
};

}  // namespace testing_support
