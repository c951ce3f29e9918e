/*
 * Runs a round of the arrow game: it spawns arrows on a shrinking interval, keeps the one that
 * waits for an answer, judges swipes and counts points and time. PreloadGame resets a round and
 * StartGame lets it run. Each arrow calls back on entering the box, which makes it the waiting
 * one, and on leaving it, which costs points. A swipe is measured from press to release and
 * compared with the waiting arrow's direction. Score changes go through UpdatePoint, which also
 * detects the win.
 */
#include "game/minigames/arrows/NauAn3Controller.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/arrows/ArrowItem.h"
#include "game/minigames/arrows/UINauAn3Controller.h"

namespace catnook {

void NauAn3Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToPortrait();
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
    ui->OnShow();
    // The round stands still until StartGame sets this flag, as Update and the pointer methods
    // check it.
    isOnGame = false;
}

void NauAn3Controller::PreloadGame() {
    currentPoint = 0;
    timeSpawnArrowCount = engine::Random::Instance().Range(minLeft, maxLeft);
    timeOnGameCount = timeOnGame;
    isHasArrowLeft = false;
    isOnMoveLeft = false;
    leftItem = nullptr;
    // Arrows left from the last round go back to the pool. Their pops are killed and their leave
    // callbacks don't run, so they cost the new round nothing.
    for (ArrowItem* arrow : pool_) {
        arrow->tween.Kill();
        arrow->isOnMove = false;
        arrow->Object().SetActive(false);
    }
    ui->OnRestartGame();
    ui->ShowTime(timeOnGameCount, timeOnGame);
}

void NauAn3Controller::OnClose() {
    MiniGameController::OnClose();
    // The banner came with the game and goes with it.
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
    ui->OnCloseBento();
    isOnGame = false;
}

void NauAn3Controller::OnLose() {
    MiniGameController::OnLose();
    isOnMoveLeft = false;
}

UIMiniGameController* NauAn3Controller::GetUI() { return ui; }

void NauAn3Controller::PlayMusic() {
    if (AudioManager::ins) AudioManager::ins->PlayMusic(MusicType::music_main_bg);
}

void NauAn3Controller::Update() {
    if (!isOnGame) return;
    const float dt = GetWorld().Time().DeltaTime();
    CountingSpawn(dt);
    // The time is tested before this frame's share comes off, so the round ends on the frame after
    // the count reaches zero. The flag is cleared first, which stops further spawns and swipes.
    if (timeOnGameCount <= 0) {
        isOnGame = false;
        ui->OnLose();
        return;
    }
    ui->ShowTime(timeOnGameCount, timeOnGame);
    timeOnGameCount -= dt;
}

void NauAn3Controller::CountingSpawn(float dt) {
    timeSpawnArrowCount -= dt;
    if (timeSpawnArrowCount > 0) return;
    // Points shorten the wait: at 50 points 0.35 seconds come off, leaving 0.75 to 1.25. A
    // negative score lengthens it, by 0.07 seconds at -10.
    timeSpawnArrowCount =
        engine::Random::Instance().Range(minLeft, maxLeft) - speed * static_cast<float>(currentPoint);
    Spawn();
}

void NauAn3Controller::Spawn() {
    engine::Random& random = engine::Random::Instance();
    ArrowItem& item = TakeFromPool();
    // The index must stay within 0 to 2, as spawnPos holds three places.
    const engine::Vec2 at = spawnPos[static_cast<size_t>(random.Range(0, 3))];
    Arrow arrow;
    arrow.direction = static_cast<Direction>(random.Range(0, 4));
    arrow.isBlue = random.Value() < 0.5f;
    item.Object().SetLocalPosition(at);
    // Relies on the order of Direction and on pictures that point left: Left is 0, Up -90, Right
    // -180 and Down -270 degrees.
    item.Object().SetLocalRotation(static_cast<float>(arrow.direction) * -90);
    item.boxTop = boxTop;
    item.boxBottom = boxBottom;
    item.OnSpawn(arrow, sprites[arrow.isBlue ? 0 : 1], [this](ArrowItem& a) { OnArrowInBox(a); },
                 [this](ArrowItem& a) { OnArrowLeft(a); });
}

// Returns the first inactive arrow and creates one only when none is free. An arrow in its pop is
// still active, so it isn't taken before it has vanished.
ArrowItem& NauAn3Controller::TakeFromPool() {
    for (ArrowItem* arrow : pool_)
        if (!arrow->Object().ActiveSelf()) return *arrow;
    engine::GameObject* object = GetWorld().CreateObject("arrow", parent);
    object->SetSortingOrder(parent->SortingOrder());
    auto* sr = object->AddComponent<engine::SpriteRenderer>();
    auto* arrow = object->AddComponent<ArrowItem>();
    arrow->sr = sr;
    pool_.push_back(arrow);
    return *arrow;
}

// The newest arrival becomes the waiting arrow, even if another still waits. The replaced one
// can't be answered any more; it falls on and costs its points on leaving.
void NauAn3Controller::OnArrowInBox(ArrowItem& item) {
    if (leftAnim) {
        engine::TweenManager& tweens = GetWorld().Tweens();
        // A pulse cut short would leave the box enlarged, so the scale goes back to 1 before the
        // next one starts.
        tweens.KillTarget(leftAnim);
        leftAnim->SetLocalScale(1);
        engine::SequenceHandle pulse = tweens.NewSequence();
        pulse.Append(tweens.Scale(leftAnim, 1.08f, 0.08f)).Append(tweens.Scale(leftAnim, 1.0f, 0.12f));
        pulse.SetTarget(leftAnim).LinkTo(*leftAnim);
    }
    isHasArrowLeft = true;
    leftAngle = item.data.GetDirection();
    leftItem = &item;
    item.SlowDown();
}

void NauAn3Controller::OnArrowLeft(ArrowItem& item) {
    // Only the arrow that waits stops waiting: one that a later arrow
    // replaced leaves the newer one answerable.
    if (leftItem == &item) {
        isHasArrowLeft = false;
        leftItem = nullptr;
    }
    // Arrows move by their own Update and may still leave the box after the round has ended; those
    // cost nothing.
    if (!isOnGame) return;
    currentPoint -= kMissPoints;
    UpdatePoint();
}

void NauAn3Controller::OnPointerDown(const engine::PointerEvent& event) {
    if (!isOnGame) return;
    isOnMoveLeft = true;
    startPosLeft = event.world;
}

void NauAn3Controller::OnPointerUp(const engine::PointerEvent& event) {
    if (!isOnMoveLeft) return;
    // Cleared before the game check, so a press from a finished round can't pair with a release in
    // the next one.
    isOnMoveLeft = false;
    if (!isOnGame) return;
    const engine::Vec2 swipe = event.world - startPosLeft;
    Answer(SwipeAngle(swipe.x, swipe.y));
}

// A swipe the wrong way, or with no arrow waiting, changes nothing: it costs no points and the
// arrow can still be answered.
void NauAn3Controller::Answer(float angle) {
    if (!isHasArrowLeft || !leftItem || !CheckAngle(angle, leftAngle)) return;
    leftItem->OnHide();
    leftItem = nullptr;
    isHasArrowLeft = false;
    currentPoint += kAnswerPoints;
    UpdatePoint();
}

void NauAn3Controller::UpdatePoint() {
    ui->ShowPoint(currentPoint);
    // Tested with >= because misses let the score step over 100: 92, 97, 102.
    if (currentPoint >= kWinPoints) ui->OnWin();
}

}  // namespace catnook
