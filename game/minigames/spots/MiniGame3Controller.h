#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/spots/StatePosition.h"

namespace engine {
class RigAnimation;
}

namespace catnook {

class MiniGameEffects;
class UIMiniGame3Controller;
struct MiniGameInfo;

// Minigame 3, tap the spots: the cat takes a new pose every 3 seconds, each
// time with one of two sets of marked spots on it. Tapping a spot finds it
// (the cat gives a little shake); tapping the cat off the spots is a miss;
// tapping beside the cat does nothing. Finding every spot of a pose brings
// the next pose at once, after the shake. Five spots win, five misses lose.
class MiniGame3Controller : public MiniGameController, public engine::PointerHandler {
public:
    static constexpr int kPoseCount = 4;
    // The cat's body carries this tag, every spot "Chan".
    static constexpr const char* kCatTag = "MongChan";
    static constexpr const char* kSpotTag = "Chan";

    // Set in the scene: the cat in four poses, one shown at a time, each with
    // the pose it loops.
    const MiniGameInfo* info = nullptr;
    UIMiniGame3Controller* ui = nullptr;
    std::array<engine::RigAnimation*, kPoseCount> anims{};
    std::array<const char*, kPoseCount> idle{};
    // The shake, played over the pose.
    const char* rug = nullptr;
    float timeShow = 3;
    float timeRug = 0.3f;
    // Two sets of spots per pose.
    std::array<StatePosition, kPoseCount> state1;
    std::array<StatePosition, kPoseCount> state2;
    MiniGameEffects* effects = nullptr;
    engine::SpriteId fx = engine::kNoSprite;
    engine::SpriteId missFx = engine::kNoSprite;
    // The layer of the cat's and the spots' colliders.
    int targetLayer = 0;

    float timeShowCount = 0;
    int curIndex = 0;
    int winInState = 0;
    int countInState = 0;
    int winCount = 0;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override { isOnGame = true; }
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    void OnPointerDown(const engine::PointerEvent& event) override;

    // The spots shown now.
    const StatePosition& ShownSet() const { return *shown_; }

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    void Update() override;

private:
    void ShowPose(int index);
    void Check(engine::Vec2 point);
    // The shown pose shakes; `then` runs when it is over.
    void Shake(std::function<void()> then);

    engine::TweenHandle tween_;
    const StatePosition* shown_ = nullptr;
};

}  // namespace catnook
