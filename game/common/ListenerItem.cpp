/*
 * Polls the pointer on update and runs the stored action for a press that lands on this item's own
 * collider.
 */
#include "game/common/ListenerItem.h"

#include "engine/scene/World.h"

namespace catnook {

void ListenerItem::ShowCol() {
    if (col) col->SetEnabled(true);
}

void ListenerItem::HideCol() {
    if (col) col->SetEnabled(false);
}

void ListenerItem::Update() {
    if (!col || !onClick || !input_.Pointer().pressed) return;
    engine::World& world = GetWorld();
    const auto hits = world.QueryPoint(world.Camera().ScreenToWorld(input_.Pointer().position));
    // A collider in front takes the press, so this action stays silent.
    if (!hits.empty() && hits.front() == col) onClick();
}

}  // namespace catnook
