#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Image.h"
#include "engine/scene/Behaviour.h"
#include "game/areas/DrawMaskItem.h"

namespace engine {
class SpriteLibrary;
class SpriteRenderer;
class Storage;
}  // namespace engine

namespace catnook {

// The player's drawing on the rooftop's name board. The saved picture is the
// whole drawing screen, where the board is shown kDrawScale times larger at
// posConfigs[variant] from the screen's centre; the part over the board's
// writing area is cut out and laid on the board. The engine's world has no
// masks, so the cut is the writing area's rectangle.
class RooftopDrawMaskGo : public engine::Behaviour {
public:
    static constexpr const char* kSpriteName = "rooftop/name_board/picture";
    static constexpr float kDrawScale = 2.2f;

    // Shows the picture over `board` (a placed name board of that variant),
    // reloading it from the file first when isChange.
    void SetUp(int index, bool isChange, const engine::GameObject& board);
    // Reads the saved picture; a missing file keeps the one shown, an
    // unreadable one is ignored.
    void LoadIcon();

    SpriteName mask;  // the writing area the picture is cut to
    engine::SpriteRenderer* icon = nullptr;
    std::vector<DrawMaskItem> items;       // by name-board variant
    std::vector<engine::Vec2> posConfigs;  // by variant: the board's place on the drawing screen
    engine::Storage* storage = nullptr;
    engine::SpriteLibrary* sprites = nullptr;

private:
    // The part of the picture over variant index's writing area, or empty.
    engine::Image Cut(int index, engine::Vec2 maskSize) const;

    engine::Image picture_;
};

}  // namespace catnook
