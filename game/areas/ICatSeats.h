#pragma once

#include "game/core/CatPosition.h"

namespace catnook {

class VisualItem;

// What a furnished area asks about the cats before it offers a seat. The cat
// controller answers; the scene hands it to each area.
class ICatSeats {
public:
    virtual ~ICatSeats() = default;

    // A placed cat sits on this item.
    virtual bool IsCatOnItem(const VisualItem& item) const = 0;
    // This seat of the item is taken (or a visitor sits on the item).
    virtual bool CheckHasCatInItem(const VisualItem& item, const CatStatePosition& state) const = 0;
};

}  // namespace catnook
