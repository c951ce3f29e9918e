/*
 * Derives the view's half width from its half height on waking and hands both to the camera.
 */
#include "game/common/MultiResolution.h"

#include "engine/scene/World.h"

namespace catnook {

void MultiResolution::Awake() {
    Publish();
    // 3.6 * 1280 / 720 = 6.4.
    baseCamSizeWidth = baseCamSizeHeight * static_cast<float>(BaseWidth) / static_cast<float>(BaseHeight);
    GetWorld().Camera().SetView({baseCamSizeWidth, baseCamSizeHeight});
}

}  // namespace catnook
