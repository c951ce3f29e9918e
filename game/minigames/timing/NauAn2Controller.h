#pragma once

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameBar.h"
#include "game/minigames/MiniGameController.h"

namespace engine {
class GameObject;
}

namespace catnook {

class MiniGameEffects;
class UINauAn2Controller;

// Cooking game 2, the timing bar: the bar runs up and down its length and a
// tap stops it; the attempt succeeds when it stops on the target (within
// `delta` of it either way). One tap an attempt.
class NauAn2Controller : public MiniGameController, public engine::PointerHandler {
public:
    // Set in the scene: the moving bar and the target marker under it.
    MiniGameBar fill;
    engine::GameObject* target = nullptr;
    float targetPoint = 0.5f;
    float baseSpeed = 0.9f;
    // Bar lengths a second.
    float speed = 0.9f;
    // The bar's width and the target's half width as a share of it.
    float baseWidthBar = 900;
    float delta = 0.015f;
    // Where the bar's two ends are, about its middle.
    float pos0 = -448;
    float pos1 = 448;
    UINauAn2Controller* ui = nullptr;
    float curPoint = 0;
    bool isInscrease = true;
    bool isOnMove = true;
    // The tap effect.
    MiniGameEffects* clickGo = nullptr;
    engine::SpriteId clickFx = engine::kNoSprite;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override;
    UIMiniGameController* GetUI() override;

    // The target's width and place for a point of the bar (0..1).
    void SetUpPoint(float p);
    // Stops the bar: a success when it is on the target.
    void OnTap(engine::Vec2 world);

    void OnPointerDown(const engine::PointerEvent& event) override { OnTap(event.world); }

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    void Update() override;
};

}  // namespace catnook
