/*
 * Counts the attempts of a cooking game and decides what follows each. A result fills a mark, then
 * one delayed call either starts the next attempt through UIMiniGame or ends the game through the
 * base class.
 */
#include "game/minigames/UICookingAttempts.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/minigames/UIMiniGame.h"

namespace catnook {

void UICookingAttempts::OnShow() {
    UICookingGame::OnShow();
    // A follow-up still waiting from the last run would otherwise act on the freshly emptied
    // marks.
    next_.Kill();
    hearts.Reset();
    bolts.Reset();
}

void UICookingAttempts::OnClose() {
    next_.Kill();
    UICookingGame::OnClose();
}

void UICookingAttempts::OnWinGame() {
    if (engine::ui::Image* mark = hearts.Fill()) HeartAnim(mark);
    // Read after Fill, so the new heart is included: the fourth leads to another attempt, the
    // fifth to the win.
    Then(hearts.count >= kWinCount, true);
}

void UICookingAttempts::OnLoseGame() {
    if (engine::ui::Image* mark = bolts.Fill()) BoltAnim(mark);
    Then(bolts.count >= kLoseCount, false);
}

void UICookingAttempts::Then(bool isEnd, bool isWin) {
    // Only one follow-up may be pending; a newer result replaces it.
    next_.Kill();
    next_ = GetWorld()
                .Tweens()
                .DelayedCall(
                    kNextDelay,
                    [this, isEnd, isWin] {
                        if (!isEnd)
                            UIMiniGame::ins->PlayFlashPreload(UIMiniGame::kCountdownSeconds);
                        else if (isWin)
                            OnWin();
                        else
                            OnLose();
                    },
                    true)
                .LinkTo(Object());
}

}  // namespace catnook
