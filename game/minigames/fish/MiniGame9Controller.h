#pragma once

#include <array>

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameController.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

class CatHand;
class MiniGameEffects;
class UIMiniGame9Controller;
struct MiniGameInfo;

enum class FishType { Yellow = 0, Black = 1 };

// Minigame 9, grab the fish: a fish shows on the plate for a second. A
// yellow one must be tapped before the rival's paw takes it; a black one
// must be left alone. A fish nobody reached for goes and the turn is played
// again. Five catches win, five misses lose.
class MiniGame9Controller : public MiniGameController, public engine::PointerHandler {
public:
    // Share of the fish that are yellow.
    static constexpr float kYellowShare = 0.65f;
    // How long after a paw came back the turn's result shows.
    static constexpr float kResultDelay = 0.5f;

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMiniGame9Controller* ui = nullptr;
    // [0] yellow, [1] black.
    std::array<engine::SpriteId, 2> sprites{engine::kNoSprite, engine::kNoSprite};
    engine::SpriteRenderer* fish = nullptr;
    CatHand* playerHand = nullptr;
    CatHand* catHand = nullptr;
    MiniGameEffects* effects = nullptr;
    engine::SpriteId clickGo = engine::kNoSprite;
    float timeExistFish = 1;
    float minReflexTime = 0.05f;
    float maxReflexTime = 0.3f;

    FishType curType = FishType::Yellow;
    // Someone has already reached for this fish.
    bool isReflexYet = false;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override;
    UIMiniGameController* GetUI() override;

    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;

private:
    void NewFish();
    void RivalReacts();
    void ResetPaws();

    engine::TweenHandle fishExistTween_;
    engine::TweenHandle botTween_;
    engine::TweenHandle result_;
};

}  // namespace catnook
