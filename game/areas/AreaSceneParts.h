#pragma once

#include "engine/scene/World.h"
#include "game/common/Enums.h"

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

// A room with a tiled wall and floor (the lounge, the bedroom), back to front:
// wall, floor, skirting, the furniture's parents and hints; the weather falls
// outdoors only. `room`
// is the area's controller; its map and content must outlive the scene.
template <class Room, class Content>
void PatternedRoom(engine::World& world, engine::GameObject* root, Room& room, AreaType area, const Content& content,
                   const PatternData& floorData, const PatternData& wallData) {
    room.wall = PatternSurface(world, root, "Wall", 1, area, content.wall, room.wallPattern, floorData, wallData);
    room.floor = PatternSurface(world, root, "Floor", 0, area, content.floor, room.floorPattern, floorData, wallData);
    Skirting(world, root, content.floor.maxHeight);
    room.parent = world.CreateObject("Items", root);
    room.mainContent = world.CreateObject("MainContent", root);
    Hints(world, root, room.map);
}

}  // namespace AreaSceneParts
}  // namespace catnook
