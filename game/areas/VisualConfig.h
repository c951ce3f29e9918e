#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/areas/BearingPosition.h"
#include "game/core/CatPosition.h"
#include "game/areas/ItemInfo.h"
#include "game/core/VisitorPosition.h"
#include "game/content/ContentReferences.h"
#include "game/common/Enums.h"
#include "game/people/HumanGroup.h"

namespace catnook {

// The authored configuration of one item type of an area. Lists marked
// "by item index" have one entry per variant; "by position index" one per posIds entry.
struct VisualConfig {
    bool isHasHuman = false;                 // authored flag, not used by placement
    std::vector<SpriteName> icons;           // by item index; its size is the variant count
    std::vector<int> posIds;                 // slots where the type may stand, no repeats
    std::vector<BearingPosition> bearings;   // by position index
    std::vector<engine::Vec2> posCanPuts;    // by position index: where the visual is spawned
    std::vector<ItemInfo> items;             // by item index
    std::vector<HumanGroup> humans;          // by item index, or empty
    std::vector<CatPosition> positions;      // by item index, or empty
    std::vector<VisitorPosition> visitorPositions;  // by item index, or empty

    int VariantCount() const { return static_cast<int>(icons.size()); }
    // The position index p of a slot id (posIds[p] == posId). posIds has no
    // repeats, so the first and the last match are the same.
    std::optional<int> PositionIndex(int posId) const;
    // True when variant itemIndex has a place for a visitor of `type`.
    bool CheckHasStateForVisitor(VisitorType type, int itemIndex) const;
};

}  // namespace catnook
