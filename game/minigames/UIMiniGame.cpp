/*
 * Carries a minigame from the white flash to its start and sends its result on. The opening calls
 * swap or preload the game while the screen is white, then go through help or a countdown to
 * StartCurrentGame. Flashes, countdowns and the delayed preload are all targeted at this object,
 * so StopSequences can end them together. The stray flag set when a cat's game opens decides later
 * how OnWin pays out.
 */
#include "game/minigames/UIMiniGame.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/StorageError.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGameController.h"
#include "game/minigames/UIMiniGameLose.h"
#include "game/minigames/UIMiniGameWin.h"
#include "game/minigames/UIPopupTutorial.h"
#include "game/minigames/UISelectMinigame.h"
#include "game/save/SaveKeys.h"
#include "game/shop/catbox/UIPopupBuyCat.h"
#include "game/ui/WhiteFlash.h"

namespace catnook {

namespace {
constexpr engine::Vec2 kLandscapeReference{1280, 720};
constexpr engine::Vec2 kPortraitReference{720, 1280};
}  // namespace

std::string UIMiniGame::HelpSeenKey(int gameIndex) { return std::string(SaveKeys::MiniGame) + std::to_string(gameIndex); }

engine::Camera* UIMiniGame::Cam() { return ins ? &ins->GetWorld().Camera() : nullptr; }

void UIMiniGame::PlayFlash(int gameIndex, int catIndex, bool isWild) {
    // Kept until OnWin, which reads it to choose between the plain reward and the stray's outcome.
    isRewardWildCat = isWild;
    curGameIndex = gameIndex;
    Flash(
        kFlashIn, kFlashHold, kFlashOut,
        [gameIndex, catIndex] {
            // The game has to be opened first: GetController is asked right after it, and the skin
            // must go to the game just opened.
            MiniGame::ins->OpenMiniGame(gameIndex);
            MiniGame::ins->GetController()->ChangeCatInGame(catIndex);
        },
        [this, gameIndex] {
            MiniGame::ins->isCanRevive = true;
            HelpThenCountdown(gameIndex);
        });
}

void UIMiniGame::PlayFlash(int gameIndex, FoodType foodType, int dishIndex) {
    type = foodType;
    foodIndex = dishIndex;
    curGameIndex = gameIndex;
    Flash(
        kFlashIn, kFlashHold, kFlashOut, [gameIndex] { MiniGame::ins->OpenMiniGame(gameIndex); },
        [this, gameIndex] {
            MiniGame::ins->isCanRevive = true;
            HelpThenCountdown(gameIndex);
        });
}

void UIMiniGame::PlayFlashRetry(int gameIndex) {
    curGameIndex = gameIndex;
    // Unlike both PlayFlash calls, this leaves isCanRevive as it stands and goes to the countdown
    // without HelpThenCountdown.
    Flash(
        kFlashIn, kFlashHold, kFlashOut, [gameIndex] { MiniGame::ins->OpenMiniGame(gameIndex); },
        [this] { Countdown(kCountdownSeconds, [this] { StartCurrentGame(); }); });
}

void UIMiniGame::PlayFlashPreload(int seconds) {
    Flash(
        kPreloadFlashIn, 0, kPreloadFlashOut, [] { MiniGame::ins->GetController()->PreloadGame(); },
        [this, seconds] { Countdown(seconds, [this] { StartCurrentGame(); }); });
}

void UIMiniGame::PlayPreloadNotFlash(int /*seconds*/) {
    MiniGame::ins->GetController()->PreloadGame();
    GetWorld()
        .Tweens()
        .DelayedCall(kNotFlashDelay, [this] { Countdown(kCountdownSeconds, [this] { StartCurrentGame(); }); })
        .SetTarget(this);
}

void UIMiniGame::PlayPreloadNotCount() {
    Flash(
        kNotCountFlashIn, 0, kPreloadFlashOut, [] { MiniGame::ins->GetController()->PreloadGame(); },
        [this] { StartCurrentGame(); });
}

void UIMiniGame::Flash(float in, float hold, float out, std::function<void()> atWhite, std::function<void()> after) {
    // The timings pass through Calmed first, so the durations played are the ones it returns, not
    // necessarily the arguments.
    const FlashTimings timings = Calmed({.fadeIn = in, .hold = hold, .fadeOut = out, .fromAlpha = {}});
    engine::TweenManager& tweens = GetWorld().Tweens();
    flashIm->Object().SetActive(true);
    flashIm->SetAlpha(0);
    engine::SequenceHandle flash = tweens.NewSequence();
    flash.Append(tweens.Fade(flashIm, 1, timings.fadeIn));
    // The preload flashes pass a hold of 0, and the interval is then left out.
    if (timings.hold > 0) flash.AppendInterval(timings.hold);
    flash.AppendCallback(std::move(atWhite))
        .Append(tweens.Fade(flashIm, 0, timings.fadeOut))
        .AppendCallback([this, after = std::move(after)] {
            flashIm->Object().SetActive(false);
            after();
        });
    // Real time: the help page stops the game's time and the white must still go.
    flash.SetUnscaled().SetTarget(this);
}

void UIMiniGame::Countdown(int seconds, std::function<void()> completion) {
    // No digits to show: the completion runs at once, inside this call, rather than from a
    // sequence.
    if (seconds <= 0) {
        completion();
        return;
    }
    engine::TweenManager& tweens = GetWorld().Tweens();
    textCountIm->Object().SetActive(true);
    engine::SequenceHandle count = tweens.NewSequence();
    // k is the digit's index, one less than the digit. For 3 seconds it runs 2, 1, 0, showing 3, 2
    // and 1 for a second each, and the completion follows at the third second.
    for (int k = seconds - 1; k >= 0; --k) {
        count.AppendCallback([this, k] {
            // Digits up to 5 are drawn; a longer count shows nothing before them.
            const bool drawn = k < static_cast<int>(sprites.size());
            textCountIm->Object().SetActive(drawn);
            if (!drawn) return;
            textCountIm->SetSprite(sprites[static_cast<size_t>(k)]);
            textCountIm->SetNativeSize();
        });
        count.AppendInterval(1);
    }
    count.AppendCallback([this, completion = std::move(completion)] {
        textCountIm->Object().SetActive(false);
        completion();
    });
    // Not set to unscaled time, unlike the flash, so the digits wait whenever the game's time is
    // stopped.
    count.SetTarget(this);
}

void UIMiniGame::HelpThenCountdown(int gameIndex) {
    const auto countdown = [this] { Countdown(kCountdownSeconds, [this] { StartCurrentGame(); }); };
    UIMiniGameController* ui = MiniGame::ins->GetController()->GetUI();
    GameManager* game = GameManager::ins;
    // Help is skipped when there is no GameManager to remember it, when its key is already stored,
    // or when the layer has no help page. The countdown then starts directly.
    if (!game || game->storage().HasKey(HelpSeenKey(gameIndex)) || !ui || !ui->tut) {
        countdown();
        return;
    }
    // The key is written in the callback given to the help, not when the page opens, so a page
    // that never calls back is shown again. The countdown follows whether or not the write
    // succeeds.
    ui->tut->OnShow([gameIndex, countdown] {
        if (GameManager::ins) {
            try {
                GameManager::ins->storage().SetInt(HelpSeenKey(gameIndex), 1);
            } catch (const engine::StorageError& e) {
                // The help shows again next time; the game goes on.
                engine::Log::Info(std::string("UIMiniGame: help of minigame ") + std::to_string(gameIndex) +
                                  " not remembered: " + e.what());
            }
        }
        countdown();
    });
}

void UIMiniGame::StartCurrentGame() {
    if (MiniGameController* game = MiniGame::ins->GetController()) game->StartGame();
}

void UIMiniGame::StopSequences() {
    // Killed sequences do not reach the callbacks that hide their images, so the digit and the
    // flash are switched off by hand. The result windows keep their own pending opening, cancelled
    // separately.
    GetWorld().Tweens().KillTarget(this);
    textCountIm->Object().SetActive(false);
    flashIm->Object().SetActive(false);
    if (win) win->CancelShow();
    if (lose) lose->CancelShow();
}

void UIMiniGame::OnWin(int reward) {
    // An ordinary win pays the reward passed in; for a stray that argument is ignored.
    if (!isRewardWildCat) {
        win->OnShow(reward);
        return;
    }
    engine::Random& random = engine::Random::Instance();
    // About one win in five opens the adoption window. Without such a window, a lucky draw falls
    // through to the hearts.
    if (random.Value() < kAdoptChance && openWildCat) {
        openWildCat->OnShowWildcat(catInfo, [this] { AdoptWildCat(); });
        return;
    }
    // The upper end of Range is exclusive, hence the + 1: it draws from 30 up to and including 50.
    win->OnShow(random.Range(kWildCatRewardMin, kWildCatRewardMax + 1));
}

void UIMiniGame::AdoptWildCat() {
    // The stray's result restores the house, once, and takes the cat in.
    if (UISelectMinigame::ins) UISelectMinigame::ins->RunOnCompleteWildGame(true);
    // The stray's result is reported before the game closes, and landscape is restored last.
    if (MiniGameController* game = MiniGame::ins->GetController()) game->OnClose();
    ChangeToLandScape();
}

void UIMiniGame::ChangeToPortrait() {
    engine::World& world = GetWorld();
    world.SetOrientation(engine::ScreenOrientation::Portrait);
    world.Canvas().SetReferenceSize(kPortraitReference);
    // The view is given as half sizes: 6.4 * 9 / 16 = 3.6, so the camera shows 7.2 by 12.8 units,
    // matching the 720 x 1280 canvas.
    world.Camera().SetView({kPortraitHalfHeight * 9.0f / 16.0f, kPortraitHalfHeight});
}

void UIMiniGame::ChangeToLandScape() {
    engine::World& world = GetWorld();
    world.SetOrientation(engine::ScreenOrientation::Landscape);
    world.Canvas().SetReferenceSize(kLandscapeReference);
    // The mirror of portrait: 3.6 * 16 / 9 = 6.4, so 12.8 by 7.2 units. Orientation, canvas and
    // camera must change together, or touches and layout would no longer agree with the picture.
    world.Camera().SetView({kLandscapeHalfHeight * 16.0f / 9.0f, kLandscapeHalfHeight});
}

}  // namespace catnook
