#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

class UIPopupTutorial;

// Base of every minigame's heads-up layer: its close button, its help page
// and button, the success and failure marks' animations, and the way results
// are reported. A game overrides, in slot order:
//   SetUp         (protected) the base first, then bind its own buttons
//   OnShow        activate, then show its counters and marks
//   OnClose       reset its own state, then the base
//   OnLose        usually not overridden
//   OnWin         report the win: UIMiniGame::ins->OnWin(reward)
//   OnRestartGame reset the counters and marks for the next attempt
// On its final success a game calls its controller's OnWin and then this
// OnWin; on its final failure its controller's OnLose and then this OnLose.
class UIMiniGameController : public engine::Behaviour {
public:
    engine::ui::Button* closeBtn = nullptr;
    UIPopupTutorial* tut = nullptr;
    // Opens the help page during play (the widget "Tutorial").
    engine::ui::Button* tutorialBtn = nullptr;

    virtual void OnShow();
    // Leaves the game: the layer and the game go, the screen turns back to
    // landscape and the choice's results run as a loss (no reward, no cooldown).
    virtual void OnClose();
    // The game's controller loses and the lose window opens.
    virtual void OnLose();
    virtual void OnWin() {}
    virtual void OnRestartGame() {}

    // A cooking game leaves: the layer and the game go and the screen turns
    // back to landscape; nobody's results run.
    void OnCloseBento();

    // A success mark fills: the heart sound and a pulse.
    void HeartAnim(engine::ui::Image* image);
    // A failure mark fills: the bolt sound and a drop into place.
    void BoltAnim(engine::ui::Image* image);

protected:
    // Binds closeBtn (leave, then the click sound) and tutorialBtn (help, nothing after).
    virtual void SetUp();

    void Awake() override { SetUp(); }
};

}  // namespace catnook
