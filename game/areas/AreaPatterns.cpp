/*
 * Changes the floor and wall patterns of an area by combining three steps: saving the current
 * index, adding to the owned list and redrawing. The saved state lives in GameManager and the
 * surfaces belong to the caller, either of which may be null. Drawing with an index shows a
 * preview; drawing without one returns to the saved pattern.
 */
#include "game/areas/AreaPatterns.h"

#include <algorithm>
#include <vector>

#include "game/areas/FloorPatternGenerate.h"
#include "game/core/GameManager.h"

namespace catnook {
namespace AreaPatterns {

namespace {

void AddOnce(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Null when the area lacks that surface, so callers test the result.
FloorPatternGenerate* Surface(FloorPatternGenerate* floor, FloorPatternGenerate* wall, int type) {
    return type != 0 ? wall : floor;
}

}  // namespace

void SetCurrent(AreaType area, int renoType, int index) {
    if (!GameManager::ins) return;
    GameManager& game = *GameManager::ins;
    const bool isWall = renoType != 0;
    switch (area) {
        case AreaType::Bedroom:
            isWall ? game.PlayerBedroomWallIndex(index) : game.PlayerBedroomFloorIndex(index);
            break;
        case AreaType::Rooftop:
            if (!isWall) game.PlayerRooftopFloorIndex(index);
            break;
        // Every area not named above shares this one pair of indices.
        default:
            isWall ? game.PlayerCurWallIndex(index) : game.PlayerCurFloorIndex(index);
            break;
    }
}

void GeneratePattern(FloorPatternGenerate* floor, FloorPatternGenerate* wall) {
    if (floor) floor->GeneratePattern();
    if (wall) wall->GeneratePattern();
}

void OnChangeFloorWallOnEdit(FloorPatternGenerate* floor, FloorPatternGenerate* wall, int revoType, int index) {
    if (FloorPatternGenerate* surface = Surface(floor, wall, revoType)) surface->GeneratePattern(index);
}

void OnUnlockNewWallOrFloor(AreaType area, FloorPatternGenerate* floor, FloorPatternGenerate* wall, int type,
                            int index) {
    FloorPatternGenerate* surface = Surface(floor, wall, type);
    if (!GameManager::ins || !surface) return;
    // Saved before the redraw below, which takes no index and so shows the current pattern.
    SetCurrent(area, type, index);
    AddOnce(type != 0 ? GameManager::ins->PlayerUnlockWalls() : GameManager::ins->PlayerUnlockFloors(), index);
    surface->GeneratePattern();
}

void OnPutMineFloorOrWall(FloorPatternGenerate* floor, FloorPatternGenerate* wall, int type, int index) {
    // Without the surface nothing is added, so an area with no wall cannot make a wall owned.
    if (!GameManager::ins || !Surface(floor, wall, type)) return;
    AddOnce(type != 0 ? GameManager::ins->PlayerUnlockWalls() : GameManager::ins->PlayerUnlockFloors(), index);
    // The current index was not changed, so this redraw removes the preview.
    OnCancelPutFloorOrWall(floor, wall, type);
}

void OnCancelPutFloorOrWall(FloorPatternGenerate* floor, FloorPatternGenerate* wall, int type) {
    if (FloorPatternGenerate* surface = Surface(floor, wall, type)) surface->GeneratePattern();
}

}  // namespace AreaPatterns
}  // namespace catnook
