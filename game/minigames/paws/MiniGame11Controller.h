#pragma once

#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameController.h"

namespace engine {
class GameObject;
class RigAnimation;
struct RigData;
}  // namespace engine

namespace catnook {

class MiniGameEffects;
class UIMinigame11Controller;
struct MiniGameInfo;

// Minigame 11, tap the paws: for twenty seconds every tap on the cat's paws
// collects two hearts. Now and then a sign warns that the cat is about to
// hiss; taps while the sign shows are still safe, but a tap during the short
// hiss ends the game at once. However it ends, it pays the hearts collected.
class MiniGame11Controller : public MiniGameController, public engine::PointerHandler {
public:
    // The paws carry this tag.
    static constexpr const char* kPawTag = "Chan";
    static constexpr int kHeartsPerTap = 2;
    // Where the heart of a paying tap shows, above the finger.
    static constexpr float kHeartFxRise = 0.6f;
    // The paws pull back this much while the cat hisses.
    static constexpr float kPullBack = 0.9f;
    // The paws' pads, in each coat's folder of paw pictures.
    static constexpr const char* kPadsPicture = "paw_beans";

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMinigame11Controller* ui = nullptr;
    engine::RigAnimation* model = nullptr;
    const char* idle = nullptr;
    // The hiss: its pose, and the shake played over it.
    const char* uoa = nullptr;
    const char* uoaShake = nullptr;
    std::vector<engine::GameObject*> paws;
    // The paw rig's skins name the folder of each cat's paw pictures.
    const engine::RigData* pawRig = nullptr;
    engine::GameObject* notiObj = nullptr;
    MiniGameEffects* effects = nullptr;
    engine::SpriteId clickGo = engine::kNoSprite;
    // Rises from a paw that pays.
    engine::SpriteId heartFx = engine::kNoSprite;
    float timeUOa = 0.4f;
    float timeOnGame = 20;
    // How long the calm lasts between two hisses, drawn anew each time.
    float minT = 1.5f;
    float maxT = 3.5f;
    // How long the sign shows before the hiss.
    float timeWaitUOa = 0.6f;

    float timeOnGameCount = 0;
    // The hiss plays: a tap on a paw ends the game.
    bool isOnUOa = false;
    float timeCountUOa = 0;
    // The sign shows.
    bool isOnWaitUOa = false;
    float timeWaitUOaCount = 0;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override { isOnGame = true; }
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    void Update() override;

private:
    void PlayIdle();
    void StartUOa();
    // The end, by the clock or by a tap during the hiss: a win with the hearts so far.
    void OnEndGame();

    engine::TweenHandle tween;
};

}  // namespace catnook
