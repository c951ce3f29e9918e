#pragma once

#include "game/core/Enums.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace catnook {

class FloorPatternGenerate;
class Prefab;
struct Map;
struct PatternBounds;
struct PatternData;

// The pieces the furnished areas' scenes are built from, under an area's root.
namespace AreaSceneParts {

// Above the wall and floor tiles, below every piece of furniture.
inline constexpr int kSkirtingOrder = -20;
// Hints show over the furniture they would replace.
inline constexpr int kHintOrder = 100;

// A floor (renoType 0) or wall (1) of `area`, tiled with the area's current
// pattern from the two catalogues, with its own tile template. The template,
// bounds and catalogues must outlive the scene.
FloorPatternGenerate* PatternSurface(engine::World& world, engine::GameObject* root, const char* name, int renoType,
                                     AreaType area, const PatternBounds& bounds, const Prefab& tile,
                                     const PatternData& floorData, const PatternData& wallData);
// The board between a wall and a floor whose top edge is at height y.
void Skirting(engine::World& world, engine::GameObject* root, float y);
// A hint marker for every slot of the map ("Hints"), hidden until a placement is offered.
void Hints(engine::World& world, engine::GameObject* root, Map& map);
// The snow and rain objects ("Snow", "Rain") with their falling flakes and
// drops, hidden; the areas show and hide them by today's weather.
void Weather(engine::World& world, engine::GameObject* root, engine::GameObject*& snow, engine::GameObject*& heavy);

}  // namespace AreaSceneParts
}  // namespace catnook
