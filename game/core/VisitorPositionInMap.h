#pragma once

#include "game/core/VisitorPosition.h"

namespace catnook {

class VisualItem;

// A visitor place an area offers: the place and the furniture visual it is on.
struct VisitorPositionInMap {
    VisitorStatePosition state;
    VisualItem* item = nullptr;
};

}  // namespace catnook
