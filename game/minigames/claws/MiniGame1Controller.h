#pragma once

#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameController.h"

namespace engine {
class Collider;
class GameObject;
class RigAnimation;
}  // namespace engine

namespace catnook {

class FingerTrail;
class LegCat;
class MiniGameEffects;
class UIMiniGame1Controller;
struct MiniGameInfo;

// Minigame 1, trim the claws: the player swipes across the cat's big front
// paws. A swipe that meets a claw cuts it (it flies off); one that meets the
// paw itself pinches the cat, a miss. Each swipe counts once, cut or miss,
// until the finger is lifted. Ten claws win, five misses lose.
//
// Its world takes the presses (a backdrop collider behind everything makes
// any swipe its own) and follows each one along its whole path, so a fast
// swipe cannot jump over a claw between two frames.
class MiniGame1Controller : public MiniGameController, public engine::PointerHandler {
public:
    // Claws carry this tag, the paws "Chan".
    static constexpr const char* kClawTag = "MongChan";
    static constexpr const char* kPawTag = "Chan";
    // The cat looks up again this long after its cut or fail move ended.
    static constexpr float kAfterCut = 0.05f;
    static constexpr float kAfterFail = 0.1f;
    // At the end of each pass of the paws' loop: the chance they spread
    // their toes next, else they sway again, a little faster.
    static constexpr float kIdle2Chance = 0.75f;
    static constexpr float kIdleSpeed = 1.2f;
    // World units between two points of a swipe that are looked at.
    static constexpr float kProbeStep = 0.08f;

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMiniGame1Controller* ui = nullptr;
    engine::RigAnimation* model = nullptr;
    engine::RigAnimation* hand = nullptr;
    const char* idle = nullptr;
    const char* cut = nullptr;
    const char* fail = nullptr;
    const char* idle2 = nullptr;
    std::vector<LegCat*> legs;
    // The clipper that follows the finger, and where it waits.
    engine::GameObject* move = nullptr;
    engine::Vec2 moveRest;
    FingerTrail* particle = nullptr;
    MiniGameEffects* effects = nullptr;
    engine::SpriteId cutFx = engine::kNoSprite;
    engine::SpriteId missFx = engine::kNoSprite;
    // The layer of the claws and paws.
    int targetLayer = 0;

    // The current swipe already cut or missed.
    bool isNotCheckOnTurn = false;
    engine::Vec2 lastPoint;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override;
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    void Awake() override;

private:
    // Looks at the swipe from `from` to `to`, nearest first, for the first
    // claw or paw on the way.
    void CheckAlong(engine::Vec2 from, engine::Vec2 to);
    // A claw (preferred: its base sits on the toe) or the paw at a point.
    engine::Collider* TargetAt(engine::Vec2 point) const;
    void Cut(LegCat& leg, float sign, engine::Vec2 at);
    void Miss(engine::Vec2 at);
    void PlayIdle();
    void PlayOnce(const char* pose);
    void ModelPassEnded();
    void HandPassEnded();

    engine::TweenHandle backToIdle_;
};

}  // namespace catnook
