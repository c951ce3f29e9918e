#pragma once

#include <string_view>

#include "engine/scene/SpriteRenderer.h"
#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"

namespace catnook {

// One tile of a floor or wall pattern, taken from the pool.
class FloorPatternItem : public PoolItem {
public:
    // The tile template: an object named "FloorPatternItem" with its sprite renderer.
    // Each surface needs a template of its own: a redraw takes back every copy.
    static Prefab Template();

    void OnSpawn(std::string_view sprite, int order);

    engine::SpriteRenderer* render = nullptr;
};

}  // namespace catnook
