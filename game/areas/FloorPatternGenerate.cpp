/*
 * Covers a floor or wall with pooled tiles of one pattern. The call without an index looks up the
 * player's current pattern for the area and passes it to the indexed one, which checks its inputs,
 * takes back the old tiles and spawns one tile at each computed position.
 */
#include "game/areas/FloorPatternGenerate.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/areas/FloorPatternItem.h"
#include "game/areas/PatternTiling.h"
#include "game/common/Extension.h"
#include "game/core/GameManager.h"

namespace catnook {

int FloorPatternGenerate::SortingOrder() const {
    // Tested before the area, so a rooftop wall also gets -22 and only the rooftop's floor is
    // raised to -6.
    if (renoType != 0) return kWallOrder;
    return areaType == AreaType::Rooftop ? kRooftopFloorOrder : kFloorOrder;
}

// Reads the game state unchecked, so the caller must make sure it exists. A rooftop wall has the
// fixed index 0, and areas without a case of their own use the house's current floor and wall.
int FloorPatternGenerate::CurrentIndex() const {
    const GameManager& game = *GameManager::ins;
    const bool wall = renoType != 0;
    switch (areaType) {
        case AreaType::Bedroom: return wall ? game.PlayerBedroomWallIndex() : game.PlayerBedroomFloorIndex();
        case AreaType::Rooftop: return wall ? 0 : game.PlayerRooftopFloorIndex();
        default: return wall ? game.PlayerCurWallIndex() : game.PlayerCurFloorIndex();
    }
}

void FloorPatternGenerate::GeneratePattern() {
    if (!GameManager::ins) {
        engine::Log::Error("FloorPatternGenerate: no game state to take the current pattern from");
        return;
    }
    GeneratePattern(CurrentIndex());
}

void FloorPatternGenerate::GeneratePattern(int index) {
    const PatternData* catalogue = Catalogue();
    const char* surface = renoType != 0 ? "wall" : "floor";
    if (!catalogue || !pattern || !parent) {
        engine::Log::Error(std::string("FloorPatternGenerate: the ") + surface + " tiler has no catalogue, tile template or parent");
        return;
    }
    // With 5 patterns, 0 to 4 pass. Index 5 is logged and the tiles already drawn stay, because
    // nothing has been taken back yet.
    if (index < 0 || index >= catalogue->Count()) {
        engine::Log::Error(std::string("FloorPatternGenerate: no ") + surface + " pattern " + std::to_string(index) +
                           " (the catalogue has " + std::to_string(catalogue->Count()) + ")");
        return;
    }
    const auto& sprite = catalogue->data[static_cast<size_t>(index)];
    const auto& sprites = GetWorld().Sprites();
    const auto id = sprites.Find(sprite);
    // Pixels are converted to world units to match the bounds; a sprite that is not found counts
    // as size zero.
    const engine::Vec2 size = id == engine::kNoSprite
                                  ? engine::Vec2{}
                                  : sprites.Info(id).size / engine::SpriteRenderer::kPixelsPerUnit;

    // From here on the old tiles are gone, so a later failure leaves the surface bare instead of
    // showing the previous pattern.
    Extension::ClearObj(*pattern);
    const auto positions = PatternTiling::Positions(bounds, size);
    if (positions.empty()) {
        engine::Log::Error(std::string("FloorPatternGenerate: ") + surface + " pattern " + std::to_string(index) +
                           " (\"" + sprite + "\") was not drawn");
        return;
    }
    const int order = SortingOrder();
    for (const engine::Vec2 p : positions) {
        auto* tile = Extension::Cast<FloorPatternItem>(Extension::Spawn(*pattern, parent));
        if (!tile) {
            engine::Log::Error("FloorPatternGenerate: the " + std::string(surface) + " template \"" +
                               pattern->Name() + "\" gives no tile");
            // Every tile comes from the same template, so the loop stops at the first failure
            // instead of logging it for each position.
            return;
        }
        tile->Object().SetLocalPosition(p);
        tile->OnSpawn(sprite, order);
    }
}

}  // namespace catnook
