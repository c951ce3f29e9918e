/*
 * Plays the part of a minigame with two buttons, one to win and one to lose. A tap fills the
 * matching mark and tells the game at once, while the report that opens the result window follows
 * after a short delay. The single report_ handle holds that pending report, so restarting, leaving
 * or a newer result cancels it.
 */
#include "game/minigames/UIStandInMiniGame.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/StandInMiniGame.h"
#include "game/minigames/UIMiniGame.h"

namespace catnook {

void UIStandInMiniGame::SetUp() {
    // The base binds the close and help buttons; without this call neither would respond.
    UIMiniGameController::SetUp();
    standInWin->AddListener([this] { Win(); });
    standInLose->AddListener([this] { Lose(); });
}

void UIStandInMiniGame::OnShow() {
    UIMiniGameController::OnShow();
    // The game pointer and its info must be set before the layer is shown, as neither is tested
    // here.
    gameName->SetText(game->info->miniGameName);
    gameIcon->SetSprite(game->info->icon);
    helpPicture->SetSprite(game->info->icon);
    helpTxt->SetText(game->info->miniGameName + " is still being made: the real game and its help come soon.");
}

void UIStandInMiniGame::OnRestartGame() {
    // A report from the previous attempt would otherwise end the new one.
    report_.Kill();
    heartIm->SetSprite(heartEmpty);
    boltIm->SetSprite(boltEmpty);
}

void UIStandInMiniGame::OnClose() {
    // Killed before the base runs, so leaving within 0.4 seconds of a result cannot open a window
    // over the house.
    report_.Kill();
    UIMiniGameController::OnClose();
}

void UIStandInMiniGame::Update() {
    // The buttons work only while the game runs: not before the countdown ends, nor twice.
    const bool running = game->IsOnGame();
    standInWin->SetInteractable(running);
    standInLose->SetInteractable(running);
}

void UIStandInMiniGame::Win() {
    // Update sets the buttons once per frame, so the state is checked again at the tap itself.
    if (!game->IsOnGame()) return;
    heartIm->SetSprite(heartFull);
    HeartAnim(heartIm);
    game->OnWin();
    report_.Kill();
    report_ = GetWorld().Tweens().DelayedCall(kReportDelay, [this] { OnWin(); }).LinkTo(Object());
}

void UIStandInMiniGame::Lose() {
    if (!game->IsOnGame()) return;
    boltIm->SetSprite(boltFull);
    BoltAnim(boltIm);
    // The game hears of the loss now, and the inherited OnLose opens the lose window when the
    // delay is over.
    game->OnLose();
    report_.Kill();
    report_ = GetWorld().Tweens().DelayedCall(kReportDelay, [this] { OnLose(); }).LinkTo(Object());
}

void UIStandInMiniGame::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
