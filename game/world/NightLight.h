#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

// A lamp's warm light, on while the house is dark (evening and night). It
// sits in front of the rooms' own tint, so a lit lamp stays bright.
class NightLight : public engine::Behaviour {
public:
    engine::SpriteRenderer* glow = nullptr;
    // Off for every piece that is not a lamp.
    bool isLamp = false;

protected:
    void Update() override;
};

}  // namespace catnook
