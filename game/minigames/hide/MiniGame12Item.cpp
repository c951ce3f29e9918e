/*
 * Hands a tap to the game, or drops it while no game is set.
 */
#include "game/minigames/hide/MiniGame12Item.h"

#include "game/minigames/hide/MiniGame12Controller.h"

namespace catnook {

void MiniGame12Item::OnPointerDown(const engine::PointerEvent& /*event*/) {
    if (game) game->OnTapItem(*this);
}

}  // namespace catnook
