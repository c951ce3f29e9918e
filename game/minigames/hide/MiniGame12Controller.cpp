/*
 * Runs the turns of the hide-and-seek game. StartGame picks a basket and lifts it to show the cat,
 * then ties the cat to it and calls Shuffle, which plans all the steps at once and plays them as
 * one tween sequence per basket. The colliders come on when the sequences end, and a tap leads to
 * OnTapItem, which lifts the guessed basket and reports a find or a miss to the heads-up layer.
 * The tweens are kept in moves_ and wait_, so that KillMoves can stop a turn at any point.
 */
#include "game/minigames/hide/MiniGame12Controller.h"

#include <algorithm>
#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/common/GameHelper.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/hide/MiniGame12Item.h"
#include "game/minigames/hide/UIMiniGame12Controller.h"

namespace catnook {

void MiniGame12Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
    playerWinCount = 0;
    KillMoves();
    // A fresh game starts from the baskets' own places, whatever a closed one left.
    cat->SetParent(&Object(), true);
    // The cat is off its basket by now, so moving the baskets back doesn't drag it along.
    for (int k = 0; k < kItemCount; ++k) {
        engine::GameObject& o = items[static_cast<size_t>(k)]->Object();
        o.SetPosition(basePos[static_cast<size_t>(k)]->Position());
        o.SetSortingOrder(kFrontOrder);
    }
    cat->SetPosition(items[0]->Object().Position());
    ui->OnShow();
    isOnGame = false;
}

void MiniGame12Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    static constexpr MusicType kMusic[] = {MusicType::BGM_island_2, MusicType::main_bg, MusicType::music_main_bg};
    AudioManager::ins->PlayMusic(kMusic[engine::Random::Instance().Range(0, 3)]);
}

void MiniGame12Controller::PreloadGame() {
    isOnGame = false;
    KillMoves();
    ids.clear();
    for (int k = 0; k < kItemCount; ++k) ids[k] = {};
    SetCollidersOn(false);
    ui->OnRestartGame();
}

void MiniGame12Controller::StartGame() {
    isOnGame = true;
    // This picks a basket, not a place: baskets stay where the last shuffle left them, so the cat
    // goes to the basket's present position.
    curPos = engine::Random::Instance().Range(0, kItemCount);
    MiniGame12Item& hiding = *items[static_cast<size_t>(curPos)];
    cat->SetParent(&Object(), true);
    cat->SetPosition(hiding.Object().Position());
    OnMoveUp(hiding, [this, &hiding] {
        wait_ = GetWorld()
                    .Tweens()
                    .DelayedCall(kBeforeShuffle,
                                 [this, &hiding] {
                                     // From now on the cat goes where its basket goes.
                                     cat->SetParent(&hiding.Object(), true);
                                     Shuffle();
                                 })
                    .LinkTo(Object());
    });
}

void MiniGame12Controller::OnMoveUp(MiniGame12Item& item, std::function<void()> then) {
    engine::GameObject& o = item.Object();
    // The basket must be at rest here, since it is lowered to this same point.
    const engine::Vec2 rest = o.LocalPosition();
    engine::TweenManager& tweens = GetWorld().Tweens();
    engine::SequenceHandle lift = tweens.NewSequence();
    lift.Append(tweens.LocalMove(&o, {rest.x, rest.y + kLiftHeight}, kLiftUp))
        .AppendInterval(kLiftHold)
        .Append(tweens.LocalMove(&o, rest, kLiftDown))
        .AppendCallback(std::move(then));
    lift.LinkTo(Object());
    moves_[static_cast<size_t>(item.index)] = lift;
}

void MiniGame12Controller::Shuffle() {
    SetCollidersOn(false);
    // No finds give 4 steps of 0.5 s, four finds 12 of 0.3 s; the min keeps the index within the
    // table.
    const HardData& turn = hard[static_cast<size_t>(std::min(playerWinCount, kWinCount - 1))];
    std::vector<int> p{0, 1, 2, 3, 4};
    for (auto& [item, places] : ids) places.clear();
    for (int step = 0; step < turn.moveCount; ++step) {
        GameHelper::Shuffle(p);
        // Each step is a whole permutation, so no two baskets head for one place: p = {2, 0, 1, 4,
        // 3} sends basket 0 to place 2 and basket 3 to place 4. A basket may also draw the place
        // it is on.
        for (int k = 0; k < kItemCount; ++k) ids[k].push_back(p[static_cast<size_t>(k)]);
    }
    engine::TweenManager& tweens = GetWorld().Tweens();
    for (int k = 0; k < kItemCount; ++k) {
        MiniGame12Item* item = items[static_cast<size_t>(k)];
        engine::GameObject* o = &item->Object();
        engine::SequenceHandle moves = tweens.NewSequence();
        for (int b : ids[k]) {
            // The drawing order changes when the step begins, not while the sequence is built, so
            // b is captured by value.
            moves.AppendCallback([o, b] { o->SetSortingOrder(b == 3 || b == 4 ? kBehindOrder : kFrontOrder); })
                .Append(tweens.Move(o, basePos[static_cast<size_t>(b)]->Position(), turn.timeMove)
                            .SetEase(engine::Ease::Linear));
        }
        // The sequences have equal steps and times, so the baskets stop together and none can be
        // tapped while it moves.
        moves.AppendCallback([item] { item->col->SetEnabled(true); });
        moves.LinkTo(Object());
        moves_[static_cast<size_t>(k)] = moves;
    }
}

void MiniGame12Controller::OnTapItem(MiniGame12Item& item) {
    // The cat stays where it is while the basket goes up.
    cat->SetParent(&Object(), true);
    // One guess per shuffle: the colliders come back only at the end of the next one.
    SetCollidersOn(false);
    OnMoveUp(item, [this, &item] {
        // After a wrong guess the cat's own basket is lifted too, and the miss is reported only
        // then, two lifts of 0.9 s after the tap.
        if (item.index != curPos) {
            OnMoveUp(*items[static_cast<size_t>(curPos)], [this] { ui->OnLoseGame(); });
            return;
        }
        ui->OnWinGame();
        // This only sets how hard the next shuffle is; the layer counts its hearts itself.
        ++playerWinCount;
    });
}

void MiniGame12Controller::SetCollidersOn(bool on) {
    for (MiniGame12Item* item : items) item->col->SetEnabled(on);
}

void MiniGame12Controller::KillMoves() {
    for (engine::TweenHandle& move : moves_) move.Kill();
    wait_.Kill();
}

void MiniGame12Controller::OnClose() {
    MiniGameController::OnClose();
    KillMoves();
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
    ui->OnClose();
}

UIMiniGameController* MiniGame12Controller::GetUI() { return ui; }

}  // namespace catnook
