#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameController.h"

namespace engine {
class GameObject;
}

namespace catnook {

class EraseSprite;
class UIMiniGame2Controller;
struct MiniGameInfo;

// Minigame 2, rub it clean: the player rubs the covers off pictures for 20
// seconds. When the time is up, 98 % of the covers' visible pixels cleared
// wins; the count is exact, pixel by pixel, and only read at the end.
//
// A rub follows the finger's whole path, so a quick stroke leaves no gaps
// between two frames; each point of it rubs the picture under it.
class MiniGame2Controller : public MiniGameController, public engine::PointerHandler {
public:
    // World units between two rubbed points of a stroke.
    static constexpr float kStrokeStep = 0.05f;
    static constexpr int kBrushSize = 10;

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMiniGame2Controller* ui = nullptr;
    std::vector<EraseSprite*> sprites;
    // Layers of the pictures' colliders.
    uint32_t eraseMask = 0;
    // The brush's thickness in pixels.
    int size = kBrushSize;
    float timeOnGame = 20;
    float targetPoint = 0.98f;
    // The sponge under the finger, and where it waits.
    engine::GameObject* sponge = nullptr;
    engine::Vec2 spongeRest;

    float timeOnGameCount = 0;
    // Visible pixels at the start, over all pictures, and those cleared since.
    int totalPoint = 0;
    int curPoint = 0;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override { isOnGame = true; }
    UIMiniGameController* GetUI() override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    // The log line of a result: "win  " or "Lose  ", the pixels cleared, "   ", the total.
    static std::string ResultLine(bool won, int cleared, int total);

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    void Update() override;

private:
    void RubAt(engine::Vec2 point);
    void CheckResult();

    bool held_ = false;
    engine::Vec2 last_;
};

}  // namespace catnook
