#pragma once

#include "engine/time/Routine.h"
#include "game/common/PoolItem.h"

namespace catnook {

// A pooled effect that hides itself a while after each showing.
class ParticleHelper : public PoolItem {
public:
    // Seconds the effect stays visible.
    float timeExist = 1.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
};

}  // namespace catnook
