/*
 * Stretches a line and its core between the same two points, and remembers the star indexes so
 * that it can be found again from either end.
 */
#include "game/minigames/stars/MiniGame7Line.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LineRenderer.h"

namespace catnook {

void MiniGame7Line::OnSpawn(engine::Vec2 p1, engine::Vec2 p2, int start, int end) {
    Object().SetActive(true);
    line->SetPoints({p1, p2});
    core->SetPoints({p1, p2});
    startV = start;
    endV = end;
}

bool MiniGame7Line::Check(int start, int end) const {
    return (startV == start && endV == end) || (startV == end && endV == start);
}

}  // namespace catnook
