#include "game/common/ParticleHelper.h"

#include "engine/scene/GameObject.h"

namespace catnook {

// The routine belongs to this behaviour, so hiding the effect early stops it.
void ParticleHelper::OnEnable() { StartRoutine(HideLater()); }

engine::Routine ParticleHelper::HideLater() {
    co_await engine::WaitSeconds{timeExist};
    Object().SetActive(false);
}

}  // namespace catnook
