#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SpriteRenderer.h"

namespace engine {
class World;
class GameObject;
}

namespace catnook {

// One tile of a floor or wall pattern, taken from the pool.
class FloorPatternItem : public engine::Behaviour {
public:
    // The tile template: an object named "FloorPatternItem" with its sprite renderer.
    static FloorPatternItem* Create(engine::World& world, engine::GameObject* parent = nullptr);

    void OnSpawn(std::string_view sprite, int order);

    engine::SpriteRenderer* render = nullptr;
};

}  // namespace catnook
