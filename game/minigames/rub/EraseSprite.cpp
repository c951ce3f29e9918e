/*
 * Lets the player rub a picture away and counts the visible pixels each rub clears. Erase turns a
 * world point into a pixel, EraseOnPixel clears a brush shape around it in the in-memory copy, and
 * changed_ gathers the touched area until LateUpdate passes it on. Awake must run first, as it
 * fills that copy and registers its sprite.
 */
#include "game/minigames/rub/EraseSprite.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/ImageBlend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

namespace catnook {

void EraseSprite::Awake() {
    *texture_ = baseTexture2D;
    spriteId_ = sprites->RegisterImage("erase/" + std::to_string(Object().InstanceId()), texture_, {0.5f, 0.5f}, false);
    // Drawn at the picture's size, whatever the pixels' resolution.
    const engine::Vec2 size = sprite->Size();
    sprite->SetSprite(spriteId_);
    sprite->SetSizeOverride(size);
}

int EraseSprite::Restart() {
    texture_->rgba = baseTexture2D.rgba;
    int visible = 0;
    // Pixels are four bytes with alpha last, so the scan starts at byte 3.
    for (size_t i = 3; i < texture_->rgba.size(); i += 4) visible += texture_->rgba[i] != 0;
    changed_ = {0, 0, Width(), Height()};
    return visible;
}

std::pair<int, int> EraseSprite::WorldToPixelCoordinates(engine::Vec2 worldPoint) const {
    const engine::Vec2 q = Object().WorldMatrix().Inverse().Apply(worldPoint);
    const engine::Rect bounds = sprite->LocalBounds();
    // One factor for both axes: pixels are square.
    const float factor = static_cast<float>(Width()) / bounds.w;
    return {static_cast<int>(std::nearbyint((q.x - bounds.x) * factor)),
            static_cast<int>(std::nearbyint((q.y - bounds.y) * factor))};
}

int EraseSprite::Erase(engine::Vec2 worldPoint, int size) {
    const auto [x, y] = WorldToPixelCoordinates(worldPoint);
    return EraseOnPixel(x, y, size);
}

int EraseSprite::EraseOnPixel(int cx, int cy, int size) {
    // Size 10 gives 14: (10, 3) is cleared, (10, 4) is not. Sizes of 3 or less clear nothing.
    const int reach = 2 * size - 6;
    int erased = 0;
    for (int i = cx - size; i <= cx + size; ++i) {
        if (i < 0 || i >= Width()) continue;
        for (int a = -size; a <= size; ++a) {
            if (std::abs(i - cx) + std::abs(a) < reach) erased += ErasePixel(i, cy + a);
        }
    }
    // Rows are stored top first, so y is flipped. With height 100, cy 20 and size 5 the rows run
    // from 74 up to but not including 85, which is 11 rows. A brush wholly outside leaves no area
    // and is dropped.
    const int left = std::max(cx - size, 0), top = std::max(Height() - 1 - (cy + size), 0);
    const int right = std::min(cx + size + 1, Width()), bottom = std::min(Height() - (cy - size), Height());
    if (right > left && bottom > top) changed_ = engine::UnionRect(changed_, {left, top, right - left, bottom - top});
    return erased;
}

bool EraseSprite::ErasePixel(int x, int y) {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) return false;
    uint8_t* pixel = &texture_->rgba[(static_cast<size_t>(Height() - 1 - y) * Width() + x) * 4];
    // A pixel already clear is not counted again, so the counts since Restart add up to at most
    // the number it returned.
    if (pixel[3] == 0) return false;
    pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
    return true;
}

void EraseSprite::LateUpdate() {
    if (changed_.Empty()) return;
    sprites->MarkPixelsChanged(spriteId_, changed_);
    changed_ = {};
}

}  // namespace catnook
