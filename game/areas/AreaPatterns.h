#pragma once

#include "game/common/Enums.h"

namespace catnook {

class FloorPatternGenerate;

// The renovation calls of the areas with patterns: the lounge and the
// bedroom (floor and wall) and the rooftop (floor only: pass no wall). Each
// area draws its own current patterns; the owned patterns are one list per
// surface for the whole house. Type codes: 0 floor, anything else wall.
namespace AreaPatterns {

// The area's current pattern of that surface becomes `index`; nothing is drawn.
// An area without walls ignores a wall.
void SetCurrent(AreaType area, int renoType, int index);

void GeneratePattern(FloorPatternGenerate* floor, FloorPatternGenerate* wall);
// Pattern `index` is drawn on the surface as a preview; nothing is saved.
void OnChangeFloorWallOnEdit(FloorPatternGenerate* floor, FloorPatternGenerate* wall, int revoType, int index);
// A pattern was bought: current, owned, drawn.
void OnUnlockNewWallOrFloor(AreaType area, FloorPatternGenerate* floor, FloorPatternGenerate* wall, int type,
                            int index);
// A pattern was bought into storage: owned, and the current one drawn again.
void OnPutMineFloorOrWall(FloorPatternGenerate* floor, FloorPatternGenerate* wall, int type, int index);
// The preview gives way to the saved pattern.
void OnCancelPutFloorOrWall(FloorPatternGenerate* floor, FloorPatternGenerate* wall, int type);

}  // namespace AreaPatterns
}  // namespace catnook
