#pragma once

#include <functional>

#include "game/common/Enums.h"

namespace catnook {

struct PlayerState;

// Whether variant itemIndex of the area's item type itemType has a place for
// the visitor (the item type's authored visitor places).
using VisitorPlaceCheck = std::function<bool(AreaType area, int itemType, int itemIndex, VisitorType visitor)>;

// The visitors and wild cats in the house, kept consistent. A record names
// its place by (area, item type, item index); a place is taken by either kind.
namespace GuestRecords {

// A visitor on the first free item that offers it a place: the lounge, then
// the garden, then the bedroom (not the rooftop); nothing when there is none
// or no check.
void AddVisitor(PlayerState& state, VisitorType visitorType, const VisitorPlaceCheck& hasPlace);
// Every visitor on that place.
void RemoveVisitor(PlayerState& state, AreaType areaType, int itemType, int itemIndex);
// The first visitor of that type.
void RemoveVisitor(PlayerState& state, VisitorType visitorType);
// Every wild cat on that place.
void RemoveWildCat(PlayerState& state, AreaType areaType, int itemType, int itemIndex);
bool IsVisitorInHere(const PlayerState& state, AreaType areaType, int itemType, int itemIndex);
// A visitor or a wild cat is on that place.
bool IsWildCatInHere(const PlayerState& state, AreaType areaType, int itemType, int itemIndex);
// True when no visitor sits on this item in any area.
bool IsDuplicateItemVisitor(const PlayerState& state, int itemType, int itemIndex);

}  // namespace GuestRecords
}  // namespace catnook
