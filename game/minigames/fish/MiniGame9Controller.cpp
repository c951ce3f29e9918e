/*
 * Runs the turns of the fish game: it shows a fish, races the player's tap against the rival's
 * timed reach and hands the outcome to the heads-up layer. StartGame opens a turn through NewFish,
 * which sets a timer for the fish to go and, for a yellow one, a timer for the rival.
 * OnPointerDown and RivalReacts share isReflexYet, and whichever finds it clear decides the turn.
 * PreloadGame clears what a turn left behind.
 */
#include "game/minigames/fish/MiniGame9Controller.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/fish/CatHand.h"
#include "game/minigames/fish/UIMiniGame9Controller.h"

namespace catnook {

void MiniGame9Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    ui->OnShow();
    isOnGame = isReflexYet = false;
    fish->Object().SetActive(false);
    ResetPaws();
}

void MiniGame9Controller::PlayMusic() {
    if (AudioManager::ins) AudioManager::ins->PlayMusic(MusicType::main_bg);
}

void MiniGame9Controller::PreloadGame() {
    isOnGame = false;
    // A timer left from the last turn could hide the new fish or mark a turn that is already over.
    botTween_.Kill();
    fishExistTween_.Kill();
    result_.Kill();
    isReflexYet = false;
    fish->Object().SetActive(false);
    effects->Clear();
    ResetPaws();
    ui->OnRestartGame();
}

void MiniGame9Controller::ResetPaws() {
    playerHand->SetUpDefault();
    catHand->SetUpDefault();
}

void MiniGame9Controller::OnClose() {
    MiniGameController::OnClose();
    botTween_.Kill();
    fishExistTween_.Kill();
    result_.Kill();
    ui->OnClose();
    isOnGame = false;
}

UIMiniGameController* MiniGame9Controller::GetUI() { return ui; }

void MiniGame9Controller::StartGame() {
    isOnGame = true;
    NewFish();
}

void MiniGame9Controller::NewFish() {
    engine::Random& random = engine::Random::Instance();
    fish->Object().SetActive(true);
    // A draw of 0.4 is under 0.65 and gives a yellow fish, 0.8 a black one; the enum's value is
    // also the index into sprites.
    curType = random.Value() < kYellowShare ? FishType::Yellow : FishType::Black;
    fish->SetSprite(sprites[static_cast<size_t>(curType)]);
    engine::TweenManager& tweens = GetWorld().Tweens();
    fishExistTween_.Kill();
    // Left alone, the fish goes and the turn is played again with no mark.
    fishExistTween_ = tweens
                          .DelayedCall(timeExistFish,
                                       [this] {
                                           fish->Object().SetActive(false);
                                           // The frame's count of three steps takes no length.
                                           if (UIMiniGame::ins) UIMiniGame::ins->PlayPreloadNotFlash(0);
                                       })
                          .LinkTo(Object());
    botTween_.Kill();
    // With the default times the rival reaches after 0.05 to 0.3 seconds, before the fish's one
    // second is up, so only a black fish is left to go by itself.
    if (curType == FishType::Yellow)
        botTween_ = tweens.DelayedCall(random.Range(minReflexTime, maxReflexTime), [this] { RivalReacts(); })
                        .LinkTo(Object());
}

void MiniGame9Controller::OnPointerDown(const engine::PointerEvent& event) {
    if (!isOnGame) return;
    effects->Spawn(clickGo, event.world);
    // A tap after the rival's reach still plays the paw, but it neither hides the fish nor gives a
    // result.
    const bool first = !isReflexYet;
    isReflexYet = true;
    isOnGame = false;
    fishExistTween_.Kill();
    playerHand->PlayAnim(
        [this, first] {
            if (first) fish->Object().SetActive(false);
        },
        [this, first] {
            if (!first) return;
            const bool caught = curType == FishType::Yellow;
            result_ = GetWorld()
                          .Tweens()
                          .DelayedCall(kResultDelay,
                                       [this, caught] {
                                           if (caught) ui->OnWinGame();
                                           else ui->OnLoseGame();
                                       })
                          .LinkTo(Object());
        });
}

void MiniGame9Controller::RivalReacts() {
    // A tap doesn't stop the rival's timer, so its paw may come second; first is then false and
    // the player's result stands.
    const bool first = !isReflexYet;
    isReflexYet = true;
    fishExistTween_.Kill();
    catHand->PlayAnim(
        [this, first] {
            if (first) fish->Object().SetActive(false);
        },
        [this, first] {
            if (!first) return;
            result_ = GetWorld().Tweens().DelayedCall(kResultDelay, [this] { ui->OnLoseGame(); }).LinkTo(Object());
        });
}

}  // namespace catnook
