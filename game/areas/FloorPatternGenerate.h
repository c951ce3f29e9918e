#pragma once

#include "engine/scene/Behaviour.h"
#include "game/areas/PatternBounds.h"
#include "game/areas/PatternData.h"
#include "game/common/Enums.h"

namespace engine {
class GameObject;
}

namespace catnook {

class Prefab;

// Covers one surface of an area (a floor or a wall) with the tiles of a
// pattern. Each surface has its own tile template: a redraw takes back every
// tile of that template first.
class FloorPatternGenerate : public engine::Behaviour {
public:
    static constexpr int kWallOrder = -22;
    static constexpr int kRooftopFloorOrder = -6;
    static constexpr int kFloorOrder = -21;

    // Draws the area's current pattern of this surface.
    void GeneratePattern();
    // Draws pattern `index` (a preview: nothing is saved).
    void GeneratePattern(int index);

    // The catalogue this surface draws from: walls when renoType is not 0.
    const PatternData* Catalogue() const { return renoType != 0 ? wallData : floorData; }
    int SortingOrder() const;

    const Prefab* pattern = nullptr;      // the tile template, this surface's own
    engine::GameObject* parent = nullptr; // tiles go here, in local coordinates
    PatternBounds bounds;                 // minWidth, maxWidth, maxHeight, minHeight
    int renoType = 0;                     // 0 floor, 1 wall
    AreaType areaType = AreaType::Main;
    const PatternData* floorData = nullptr;
    const PatternData* wallData = nullptr;

private:
    int CurrentIndex() const;
};

}  // namespace catnook
