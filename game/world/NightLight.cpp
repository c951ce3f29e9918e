/*
 * Sets the glow at each update from the published TimeController's isLampLit; without a controller
 * it stays off.
 */
#include "game/world/NightLight.h"

#include "engine/scene/SpriteRenderer.h"
#include "game/world/TimeController.h"

namespace catnook {

void NightLight::Update() {
    if (glow) glow->SetEnabled(isLamp && TimeController::ins && TimeController::ins->isLampLit);
}

}  // namespace catnook
