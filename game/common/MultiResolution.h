#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

namespace catnook {

// Stretches the house to the screen's aspect: the areas are laid out for
// 16:9 and get a horizontal scale for any other shape, once, when this
// object wakes. Set the area roots before activating it. Published in
// `ins` when it wakes, so the scale goes with the scene.
class MultiResolution : public engine::Behaviour, public engine::SceneSingleton<MultiResolution> {
public:
    static constexpr int BaseWidth = 1280;
    static constexpr int BaseHeight = 720;

    // The house's horizontal scale on this screen; 1 on 16:9.
    float baseScale = 1.0f;
    // The horizontal world offset to add to positions worked out for 16:9.
    float scaleWidth = 0.0f;

    // Adapts the area roots to a screen of this size.
    void Adapt(int screenWidth, int screenHeight);

    float baseCamSizeHeight = 3.6f;
    float baseCamSizeWidth = 0.0f;
    engine::GameObject* loungeMain = nullptr;
    engine::GameObject* garden = nullptr;
    engine::GameObject* bedRoom = nullptr;
    engine::GameObject* foodFloor = nullptr;
    engine::GameObject* rooftopMain = nullptr;
    // Kept for the scene's sake; not adapted.
    engine::GameObject* platformLounge = nullptr;
    engine::GameObject* doorPlatform = nullptr;

protected:
    void Awake() override;
};

}  // namespace catnook
