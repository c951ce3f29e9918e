/*
 * Runs the redraw game one figure at a time. PreloadGame takes the next figure from the queue and
 * lays it out with its lines showing, StartGame hides the lines and opens play, and the pointer
 * handlers turn moves between stars into toggled edges. drawEdges holds the player's answer and
 * the active pooled lines mirror it, while curIndex and cacheStar follow the stroke in progress.
 * isOnGame gates both input and the clock; it drops on a win, a timeout or a close, so a figure is
 * not decided twice.
 */
#include "game/minigames/stars/MiniGame7Controller.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/Collider.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/common/Poolers.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/stars/MinGame7Star.h"
#include "game/minigames/stars/MiniGame7Line.h"
#include "game/minigames/stars/UIMiniGame7Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

namespace {

void PlayStarSound() {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Star_Get);
}

// `count` different picks from first to first + size - 1.
void PickDistinct(std::deque<int>& into, int first, int size, int count) {
    // Repeats are thrown away and drawn again, so the loop can end only when count is no more than
    // size (here 3 of 9 and 2 of 9). The picks are tracked apart from `into`, which may already
    // hold those of an earlier call.
    std::vector<int> taken;
    while (static_cast<int>(taken.size()) < count) {
        const int pick = engine::Random::Instance().Range(first, first + size);
        if (std::find(taken.begin(), taken.end(), pick) != taken.end()) continue;
        taken.push_back(pick);
        into.push_back(pick);
    }
}

}  // namespace

void MiniGame7Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToPortrait();
    PickShapes();
    timeOnGameCount = timeOnGame;
    ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
    ui->OnShow();
    isOnGame = false;
}

// The queue is used from the front, so the order of these calls sets the order of play: three
// figures from places 0 to 8, then two from 9 to 17.
void MiniGame7Controller::PickShapes() {
    shapes.clear();
    PickDistinct(shapes, 0, ShapeData::kEasyCount, kEasyPicks);
    PickDistinct(shapes, ShapeData::kEasyCount, ShapeData::kHardCount, kHardPicks);
}

void MiniGame7Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    AudioManager::ins->PlayMusic(engine::Random::Instance().Value() < 0.5f ? MusicType::music_main_bg : MusicType::main_bg);
}

void MiniGame7Controller::PreloadGame() {
    isOnGame = false;
    // The finger's line is not from the pool, so ClearLines would leave it showing.
    drawLine->Object().SetActive(false);
    drawEdges.clear();
    cacheStar = nullptr;
    curIndex = -1;
    // A new attempt after the last figure starts a new run of five.
    if (shapes.empty()) PickShapes();
    // The figure leaves the queue as soon as it is shown, so the next PreloadGame moves on even if
    // this one was never finished. LayOut reads curShape, which must be set before it.
    curShape = shapes.front();
    shapes.pop_front();
    LayOut();
    timeOnGameCount = timeOnGame;
    ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
    ui->OnRestartGame();
}

void MiniGame7Controller::LayOut() {
    Poolers::ins->ClearItem(*star);
    ClearLines();
    const Shape& shape = CurrentShape();
    for (size_t i = 0; i < shape.v.size(); ++i) {
        auto* s = static_cast<MinGame7Star*>(Poolers::ins->GetObject(*star, parent));
        s->Object().SetLocalPosition(shape.v[i].pos);
        s->Object().SetName(shape.v[i].vName);
        s->ShowNormal();
        // Edges name stars by their place in shape.v, so this index is what ties a touched star to
        // the figure's lines.
        s->index = static_cast<int>(i);
    }
    // The whole figure shows while the countdown runs.
    for (const Shape::Edge& e : shape.e) SpawnLine(e.startV, e.endV);
}

void MiniGame7Controller::ClearLines() { Poolers::ins->ClearItem(*lineObj); }

void MiniGame7Controller::SpawnLine(int a, int b) {
    const Shape& shape = CurrentShape();
    auto* line = static_cast<MiniGame7Line*>(Poolers::ins->GetObject(*lineObj, parent));
    // Stars and lines share one parent; with the line at its origin, the stars' local positions
    // serve directly as its end points.
    line->Object().SetLocalPosition({0, 0});
    line->OnSpawn(shape.v[static_cast<size_t>(a)].pos, shape.v[static_cast<size_t>(b)].pos, a, b);
}

void MiniGame7Controller::StartGame() {
    curIndex = -1;
    isOnGame = true;
    // The stars stay. PreloadGame has already emptied drawEdges, so the answer and the screen both
    // start with no lines.
    ClearLines();
}

void MiniGame7Controller::OnClose() {
    MiniGameController::OnClose();
    ui->OnClose();
    isOnGame = false;
}

void MiniGame7Controller::ChangeCatInGame(int catIndex) {
    model->SetSkin(CatRig::SkinName(catIndex));
    model->SetToSetupPose();
}

UIMiniGameController* MiniGame7Controller::GetUI() { return ui; }

std::vector<MinGame7Star*> MiniGame7Controller::Stars() const {
    std::vector<MinGame7Star*> out;
    for (PoolItem* item : Poolers::ins->GetList(*star))
        if (item->Object().ActiveSelf()) out.push_back(static_cast<MinGame7Star*>(item));
    // The pool's own order is not relied on: sorting by index puts the figure's stars in the order
    // of shape.v.
    std::sort(out.begin(), out.end(), [](const MinGame7Star* a, const MinGame7Star* b) { return a->index < b->index; });
    return out;
}

std::vector<MiniGame7Line*> MiniGame7Controller::Lines() const {
    std::vector<MiniGame7Line*> out;
    for (PoolItem* item : Poolers::ins->GetList(*lineObj))
        if (item->Object().ActiveSelf()) out.push_back(static_cast<MiniGame7Line*>(item));
    return out;
}

MinGame7Star* MiniGame7Controller::StarAt(engine::Vec2 world) const {
    for (engine::Collider* c : GetWorld().QueryPoint(world, layerMask))
        if (auto* s = c->Object().GetComponent<MinGame7Star>()) return s;
    return nullptr;
}

void MiniGame7Controller::StartRubberBand(const MinGame7Star& from) {
    const engine::Vec2 at = from.Object().LocalPosition();
    // Both ends start on the star, giving a line of no length until OnDrag moves the far end to
    // the finger.
    drawLine->OnSpawn(at, at, from.index, from.index);
}

void MiniGame7Controller::OnPointerDown(const engine::PointerEvent& event) {
    if (!isOnGame) return;
    MinGame7Star* s = StarAt(event.world);
    // A press that misses the stars sets no curIndex, and while that is -1 OnDrag ignores the
    // stroke.
    if (!s) return;
    PlayStarSound();
    s->ShowHighLight();
    cacheStar = s;
    curIndex = s->index;
    StartRubberBand(*s);
}

void MiniGame7Controller::OnDrag(const engine::PointerEvent& event) {
    if (!isOnGame || curIndex == -1) return;
    // Line points are local to the figure's object, so its position is taken off. With that object
    // at (0, 0.6), a finger at (1, 2.6) gives (1, 2).
    const engine::Vec2 finger = event.world - parent->Position();
    drawLine->OnSpawn(drawLine->line->Points().front(), finger, drawLine->startV, drawLine->endV);
    MinGame7Star* s = StarAt(event.world);
    if (!s) return;
    // The old star shrinks before the new one grows; since both may be the same star, the other
    // order would leave it small.
    if (cacheStar) cacheStar->ShowNormal();
    cacheStar = s;
    // Resting on one star toggles nothing. A stroke over stars 0, 1 and 2 toggles 0-1 and then
    // 1-2, each star reached becoming the next start.
    if (s->index != curIndex) {
        PlayStarSound();
        Toggle(curIndex, s->index);
        curIndex = s->index;
        StartRubberBand(*s);
    }
    s->ShowHighLight();
}

void MiniGame7Controller::OnPointerUp(const engine::PointerEvent& event) {
    if (!isOnGame) return;
    if (curIndex != -1) {
        drawLine->Object().SetActive(false);
        MinGame7Star* s = StarAt(event.world);
        // The release can land on a star that no drag event reported, so the last line is settled
        // here, before the win check. Since winning is tested only on release, a figure completed
        // in mid-stroke can still be spoiled by going on.
        if (s && s->index != curIndex) {
            PlayStarSound();
            Toggle(curIndex, s->index);
        }
        if (CheckWin()) {
            isOnGame = false;
            ui->OnWinGame();
        }
    }
    if (cacheStar) cacheStar->ShowNormal();
    cacheStar = nullptr;
    curIndex = -1;
}

void MiniGame7Controller::Toggle(int a, int b) {
    const auto drawn = std::find_if(drawEdges.begin(), drawEdges.end(), [a, b](const Shape::Edge& e) { return e.Joins(a, b); });
    // Keeps one active line for each entry of drawEdges. With 0-1 drawn, a move from 1 to 0
    // matches it through Joins, so the entry is erased and its line hidden.
    if (drawn == drawEdges.end()) {
        SpawnLine(a, b);
        drawEdges.push_back({a, b});
        return;
    }
    drawEdges.erase(drawn);
    for (MiniGame7Line* line : Lines()) {
        if (!line->Check(a, b)) continue;
        line->Object().SetActive(false);
        break;
    }
}

bool MiniGame7Controller::CheckWin() const {
    const Shape& shape = CurrentShape();
    // Toggle keeps drawEdges free of repeats, so equal counts plus every figure edge found means
    // the same set. For a figure of 0-1 and 1-2, drawing 2-1 and 1-0 wins; adding 0-2 makes three
    // against two and fails.
    if (drawEdges.size() != shape.e.size()) return false;
    for (const Shape::Edge& e : shape.e) {
        const bool drawn = std::any_of(drawEdges.begin(), drawEdges.end(),
                                       [&e](const Shape::Edge& d) { return d.Joins(e.startV, e.endV); });
        if (drawn) continue;
        engine::Log::Info(std::to_string(e.startV) + "   " + std::to_string(e.endV));
        return false;
    }
    return true;
}

void MiniGame7Controller::Update() {
    if (!isOnGame || timeOnGameCount <= 0) return;
    timeOnGameCount -= GetWorld().Time().DeltaTime();
    ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
    if (timeOnGameCount > 0) return;
    // Play stops before the loss is announced, so later frames return early and OnLose is called
    // once for the attempt.
    isOnGame = false;
    timeOnGameCount = timeOnGame;
    ui->OnLose();
}

}  // namespace catnook
