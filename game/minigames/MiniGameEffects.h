#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

// The short effects of a game's world (a spot found, a claw cut, a paw
// touched): each grows from 0.6 to full size and fades out over 0.4 s where
// it was spawned. On the game's object, so they hide with the game; their
// objects are made on first use and reused after.
class MiniGameEffects : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.4f;
    static constexpr float kStartScale = 0.6f;

    // In front of the game's pieces.
    int sortingOrder = 50;

    void Spawn(engine::SpriteId sprite, engine::Vec2 worldPosition);
    // Every effect gone at once (a new attempt).
    void Clear();
    // Effects on screen now.
    int Showing() const;

protected:
    void Update() override;

private:
    struct Effect {
        engine::SpriteRenderer* renderer;
        float age;
    };
    std::vector<Effect> effects_;
};

}  // namespace catnook
