#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/PointerHandler.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace catnook {

class MiniGame12Controller;

// One of the five baskets of the hide-and-seek game; a tap on it is the
// player's guess.
class MiniGame12Item : public engine::Behaviour, public engine::PointerHandler {
public:
    // Set in the scene.
    engine::SpriteRenderer* render = nullptr;
    engine::Collider* col = nullptr;
    // Its number: its name ("1" to "5") minus one.
    int index = 0;
    MiniGame12Controller* game = nullptr;

    void OnPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace catnook
