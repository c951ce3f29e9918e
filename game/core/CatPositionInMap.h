#pragma once

#include "game/core/CatPosition.h"

namespace catnook {

class VisualItem;

// A cat place an area offers: the seat and the furniture visual it is on.
struct CatPositionInMap {
    CatStatePosition state;
    VisualItem* item = nullptr;
};

}  // namespace catnook
