#include "game/common/MultiResolution.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace catnook {

void MultiResolution::Awake() {
    Publish();
    const auto& canvas = GetWorld().Canvas();
    Adapt(canvas.ScreenWidth(), canvas.ScreenHeight());
}

void MultiResolution::Adapt(int screenWidth, int screenHeight) {
    constexpr float kReferenceAspect = 16.0f / 9.0f;
    baseCamSizeWidth = baseCamSizeHeight * kReferenceAspect;
    // A screen with no height yet is taken as 16:9 rather than divided by.
    const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : kReferenceAspect;
    baseScale = aspect / kReferenceAspect;
    for (engine::GameObject* root : {loungeMain, garden, bedRoom, foodFloor, rooftopMain}) {
        if (root) root->SetLocalScale(engine::Vec2{baseScale, 1.0f});
    }
    scaleWidth = baseCamSizeWidth * (1.0f - baseScale);
}

}  // namespace catnook
