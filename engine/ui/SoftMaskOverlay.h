#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Image;

// A dark cover over its object's rect with a soft-edged oval hole where the
// `hole` object lies (while that object is active): a spotlight that follows
// its object, its scale and tweens, at any screen size. The cover is a
// picture made at run time at a fraction of the screen's pixels (the edge is
// soft anyway) and shown by the object's Image, whose colour fades it.
class SoftMaskOverlay : public Behaviour {
public:
    // The picture is registered in `sprites` under `spriteName`.
    SoftMaskOverlay(SpriteLibrary& sprites, std::string spriteName);

    GameObject* hole = nullptr;
    // Width of the hole's fading edge, in canvas units.
    float feather = 24;
    // Screen pixels per picture pixel.
    int downscale = 4;
    Color cover{0.16f, 0.12f, 0.14f, 1.0f};

    // The picture as last painted, and the hole in its pixels (empty without one).
    const engine::Image& Mask() const { return *mask_; }
    const Rect& HoleInMask() const { return holeInMask_; }

    // Paints the picture again when the screen or the hole moved.
    void Refresh();

protected:
    void LateUpdate() override;

private:
    SpriteLibrary& sprites_;
    std::string spriteName_;
    SpriteId sprite_ = kNoSprite;
    std::shared_ptr<engine::Image> mask_ = std::make_shared<engine::Image>();
    Rect holeInMask_;
    float feather_ = -1;
};

}  // namespace engine::ui
