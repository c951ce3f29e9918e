#pragma once

#include "game/core/Enums.h"

namespace catnook {

class GameManager;

// Buying one of the three areas that start locked. The unlock window shows
// the price and picture and calls BuyArea from its buy button.
namespace AreaUnlock {

// Hearts: garden 3000, rooftop 4000, bedroom 3500. Any other area throws
// std::out_of_range ("type").
int Price(AreaType type);
// Which of the window's pictures shows the area: garden 0, rooftop 1,
// bedroom 2. Throws as Price does.
int PictureIndex(AreaType type);
// With at least the price in hearts: pays it and unlocks the area (true).
// With fewer hearts nothing changes (false). Throws as Price does.
bool BuyArea(GameManager& game, AreaType type);

}  // namespace AreaUnlock
}  // namespace catnook
