#pragma once

#include <functional>

#include "game/common/Enums.h"

namespace catnook {

// At most one guest: with a draw below 0.5 the wild cat has the first
// chance and the visitor comes only when no wild cat did; otherwise the
// other way round. Each check answers whether it made a guest appear.
void CheckSpawnGuest(const std::function<bool()>& wildCat, const std::function<bool()>& visitor);

// The chance of a guest at a newly placed item (area, itemType, itemIndex):
// CatController.CheckSpawnWildCat and VisitorController.CheckSpawnVisitor.
// Without them nobody comes.
void CheckSpawnGuest(AreaType area, int itemType, int itemIndex);

}  // namespace catnook
