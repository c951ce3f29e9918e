#pragma once

#include "engine/scene/BoxCollider.h"
#include "engine/scene/SpriteRenderer.h"

namespace catnook {

// Sizes a tap box to cover its sprite, wherever the sprite's pivot is.
inline void FitBoxToSprite(engine::BoxCollider& box, const engine::SpriteRenderer& sprite) {
    box.SetSize(sprite.Size());
    box.SetOffset(sprite.LocalBounds().Center());
}

}  // namespace catnook
