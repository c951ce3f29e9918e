#pragma once

#include "engine/anim/TweenHandle.h"
#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UICookingGame.h"

namespace catnook {

// The attempts of the balance and timing games: every attempt ends in a
// heart or a bolt; five hearts cook the dish, three bolts spoil it, and
// otherwise the next attempt starts half a second later.
class UICookingAttempts : public UICookingGame {
public:
    static constexpr int kWinCount = 5;
    static constexpr int kLoseCount = 3;
    // Real time between an attempt's mark and what follows it.
    static constexpr float kNextDelay = 0.5f;

    // Set in the scene; their counts are winCount and loseCount.
    MiniGameMarks hearts;
    MiniGameMarks bolts;

    // Shows the layer with every mark empty.
    void OnShow() override;
    void OnClose() override;

    // An attempt succeeded / failed.
    void OnWinGame();
    void OnLoseGame();

private:
    // The game's end or its next attempt, half a second after the mark.
    void Then(bool isEnd, bool isWin);

    engine::TweenHandle next_;
};

}  // namespace catnook
