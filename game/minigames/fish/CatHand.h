#pragma once

#include <array>
#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

// A paw of the fish game: it reaches for the plate, closes on what is there
// and comes back.
class CatHand : public engine::Behaviour {
public:
    // Set in the scene.
    engine::SpriteRenderer* sr = nullptr;
    // [0] open, [1] holding.
    std::array<engine::SpriteId, 2> sprites{engine::kNoSprite, engine::kNoSprite};
    // Where the paw reaches (local).
    engine::Vec2 target;
    // Its rest, where it stands in the scene when it wakes.
    engine::Vec2 basePos;
    float timeMove1 = 0.12f;
    float timeMove2 = 0.2f;

    // Open, at rest, nothing moving.
    void SetUpDefault();
    // Reach out, run onArrive, close and come back, open again and run onBack.
    void PlayAnim(std::function<void()> onArrive, std::function<void()> onBack);
    bool Moving() const { return tween_.IsActive(); }

protected:
    void Awake() override;

private:
    engine::TweenHandle tween_;
};

}  // namespace catnook
