/*
 * Look-ups in an item type's configuration: from slot id to position index, and whether a variant
 * has a place for a visitor type.
 */
#include "game/areas/VisualConfig.h"

#include <algorithm>

namespace catnook {

std::optional<int> VisualConfig::PositionIndex(int posId) const {
    auto it = std::find(posIds.begin(), posIds.end(), posId);
    if (it == posIds.end()) return std::nullopt;
    return static_cast<int>(it - posIds.begin());
}

bool VisualConfig::CheckHasStateForVisitor(VisitorType type, int itemIndex) const {
    // visitorPositions may be empty even when variants exist, so the index is checked against this
    // list and not VariantCount().
    if (itemIndex < 0 || itemIndex >= static_cast<int>(visitorPositions.size())) return false;
    const auto& states = visitorPositions[itemIndex].states;
    return std::any_of(states.begin(), states.end(),
                       [type](const VisitorStatePosition& s) { return s.visitorType == type; });
}

}  // namespace catnook
