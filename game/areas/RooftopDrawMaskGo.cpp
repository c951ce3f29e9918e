/*
 * Lays the part of the saved drawing that belongs on the name board over that board. SetUp drives
 * it: it places this object on the board, reloads the file if asked, has Cut copy the matching
 * rectangle, and gives the result to the icon as a sprite. The decoded picture stays in picture_
 * between calls, so a moved board or another variant needs a new cut but no file access.
 */
#include "game/areas/RooftopDrawMaskGo.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/common/Config.h"

namespace catnook {

void RooftopDrawMaskGo::SetUp(int index, bool isChange, const engine::GameObject& board) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        engine::Log::Error("RooftopDrawMaskGo: no writing area for name board " + std::to_string(index));
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    const DrawMaskItem& area = items[static_cast<size_t>(index)];
    mask = area.maskIcon;
    // The board stands in the same layer, at scale 1: its writing area is this far from its pivot.
    Object().SetLocalPosition(board.LocalPosition() + area.pos);
    Object().SetSortingOrder(board.SortingOrder() + 1);
    if (isChange) LoadIcon();
    if (!icon || !sprites) return;

    // A mask sprite that cannot be found gives size zero, for which Cut returns an empty image,
    // and the icon is switched off below.
    const engine::SpriteId maskSprite = sprites->Find(mask);
    const engine::Vec2 maskSize =
        sprites->Valid(maskSprite) ? sprites->Info(maskSprite).size / engine::SpriteRenderer::kPixelsPerUnit
                                   : engine::Vec2{};
    engine::Image cut = Cut(index, maskSize);
    if (cut.Empty()) {
        icon->SetEnabled(false);
        return;
    }
    icon->SetSprite(sprites->RegisterImage(kSpriteName, std::move(cut)));
    // The cut has the resolution of the drawing screen, where the board is kDrawScale times
    // larger, so its pixel count must not decide its size on the board.
    icon->SetSizeOverride(maskSize);
    icon->SetEnabled(true);
}

void RooftopDrawMaskGo::LoadIcon() {
    if (!storage) return;
    const std::string name(Config::SignBoardName);
    std::optional<std::string> bytes;
    try {
        bytes = storage->ReadFile(name);
    } catch (const std::exception& e) {
        engine::Log::Error("RooftopDrawMaskGo: " + name + " cannot be read: " + e.what());
        return;
    }
    if (!bytes) return;
    try {
        // If decoding throws, the assignment does not happen and the picture loaded earlier
        // remains.
        picture_ = engine::DecodePng(*bytes, name);
    } catch (const std::exception& e) {
        engine::Log::Error("RooftopDrawMaskGo: " + name + " is not a picture, the board keeps its own: " + e.what());
    }
}

engine::Image RooftopDrawMaskGo::Cut(int index, engine::Vec2 maskSize) const {
    // posConfigs can be shorter than items, so the upper bound is tested again; SetUp has already
    // turned away negative indices.
    if (picture_.Empty() || maskSize.x <= 0 || maskSize.y <= 0 || index >= static_cast<int>(posConfigs.size()))
        return {};
    // The picture covered the screen, so its height spans the camera's view.
    const float perUnit = GetWorld().Camera().PixelsPerUnit(picture_.width, picture_.height);
    const engine::Vec2 at = posConfigs[static_cast<size_t>(index)];
    // Image rows count downwards while world y points up, hence the minus for y. For a 1000 x 2000
    // picture at 100 pixels per unit and a place of (1, 2), the centre is pixel (600, 800).
    const float centreX = picture_.width / 2.0f + at.x * perUnit;
    const float centreY = picture_.height / 2.0f - at.y * perUnit;
    engine::Image cut;
    // At 100 pixels per unit, a 2 x 1 mask gives a cut of 440 x 220 pixels; around the centre
    // (600, 800) it starts at left 380, top 690. The minimum of 1 keeps a tiny mask from rounding
    // to nothing.
    cut.width = std::max(1, static_cast<int>(std::lround(maskSize.x * kDrawScale * perUnit)));
    cut.height = std::max(1, static_cast<int>(std::lround(maskSize.y * kDrawScale * perUnit)));
    cut.rgba.assign(static_cast<size_t>(cut.width) * cut.height * 4, 0);
    const int left = static_cast<int>(std::lround(centreX - cut.width / 2.0f));
    const int top = static_cast<int>(std::lround(centreY - cut.height / 2.0f));
    // Whatever of the cut lies off the picture stays transparent.
    for (int y = 0; y < cut.height; ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= picture_.height) continue;
        for (int x = 0; x < cut.width; ++x) {
            const int sx = left + x;
            if (sx < 0 || sx >= picture_.width) continue;
            const size_t from = (static_cast<size_t>(sy) * picture_.width + sx) * 4;
            const size_t to = (static_cast<size_t>(y) * cut.width + x) * 4;
            std::copy_n(picture_.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        cut.rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return cut;
}

}  // namespace catnook
