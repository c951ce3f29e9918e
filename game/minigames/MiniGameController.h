#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace catnook {

class UIMiniGameController;

// Base of every minigame's world: a scene object, inactive while its game is
// not on screen. The frame (UIMiniGame) shows it, preloads it, counts down
// and starts it; the game reports its end through its UI (UIMiniGameController).
//
// What a game overrides, in slot order:
//   1 OnLose          clear its own run flags (spawning) too
//   2 OnClose         call the base, then its UI's OnClose, and clear isOnGame
//   3 OnWin           usually not overridden
//   4 PreloadGame     reset the play state (positions, counters, poses to idle),
//                     call its UI's OnRestartGame; isOnGame stays false
//   5 StartGame       isOnGame = true, start timers and spawners
//   6 SetUpOnStart    the base first; then portrait if played upright, the
//                     banner if it has one, its UI's OnShow, counters reset,
//                     isOnGame = false
//   7 ChangeCatInGame every cat skeleton wears the cat's skin, set-up pose
//   8 PlayMusic       the game's background music
//   9 ScaleBg         portrait games use the reciprocal of the house's scale
//  10 GetUI           the game's UIMiniGameController
class MiniGameController : public engine::Behaviour {
public:
    // The game takes input and runs its rules.
    bool isOnGame = false;
    // The game's background, stretched to the screen when the object first wakes.
    engine::GameObject* bg = nullptr;

    virtual void OnLose();
    // Hides the game, stops the frame's countdown and flashes.
    virtual void OnClose();
    virtual void OnWin();
    virtual void PreloadGame() {}
    virtual void StartGame() {}
    virtual void ChangeCatInGame(int /*catIndex*/) {}
    virtual UIMiniGameController* GetUI() { return nullptr; }

    // Shows the game and sets it up for a run.
    void OnShow();
    bool IsOnGame() const { return isOnGame; }

protected:
    // Back to landscape, then the game's music.
    virtual void SetUpOnStart();
    virtual void PlayMusic() {}
    // The background's width follows the house's (MultiResolution::baseScale).
    virtual void ScaleBg();

    void Awake() override { ScaleBg(); }
};

}  // namespace catnook
