/*
 * Adds, removes and looks up guest records directly in the visitor and wild cat lists of
 * PlayerState. AddVisitor walks the slots of the area maps, which it only reads, and appends at
 * most one record. The removals and lookups scan a list from the front, and a guest that is not
 * there means no change or false. Nothing here writes to storage, so a change lasts only once the
 * caller saves the state.
 */
#include "game/save/GuestRecords.h"

#include <algorithm>

#include "game/common/Config.h"
#include "game/save/PlayerState.h"

namespace catnook::GuestRecords {

namespace {
// Serves both record kinds, which name these three fields alike. The area must match too, because
// item type numbers are counted anew in each area's enum.
template <class Record>
bool IsAt(const Record& record, AreaType areaType, int itemType, int itemIndex) {
    return record.areaType == areaType && record.itemType == itemType && record.itemIndex == itemIndex;
}
}  // namespace

void AddVisitor(PlayerState& state, VisitorType visitorType, const VisitorPlaceCheck& hasPlace) {
    const auto offersPlace = [&](AreaType area, const auto& slot) {
        // isHasItem comes first because the other fields of an empty slot mean nothing. An empty
        // std::function is tested before the call, since calling one throws.
        return slot.isHasItem && hasPlace && hasPlace(area, static_cast<int>(slot.type), slot.itemIndex, visitorType) &&
               IsDuplicateItemVisitor(state, static_cast<int>(slot.type), slot.itemIndex);
    };
    const auto addOn = [&](AreaType area, const auto& slot) {
        PlayerVisitorInfo visitor;
        visitor.type = visitorType;
        visitor.areaType = area;
        visitor.itemType = static_cast<int>(slot.type);
        visitor.itemIndex = slot.itemIndex;
        visitor.timeCount = Config::VisitorTime;
        visitor.isOnItem = true;
        visitor.isCanGetLove = false;
        visitor.isStealOnLeave = false;
        state.playerVisitorData.data.push_back(visitor);
    };
    const auto tryArea = [&](AreaType area, const auto& map) {
        // Slot order decides: the first slot that fits wins, and the search ends there.
        for (const auto& slot : map.items) {
            if (offersPlace(area, slot)) {
                addOn(area, slot);
                return true;
            }
        }
        return false;
    };
    // The rooftop is not searched.
    if (tryArea(AreaType::Main, state.map)) return;
    if (tryArea(AreaType::Garden, state.garden)) return;
    tryArea(AreaType::Bedroom, state.bedroom);
}

void RemoveVisitor(PlayerState& state, AreaType areaType, int itemType, int itemIndex) {
    std::erase_if(state.playerVisitorData.data,
                  [&](const PlayerVisitorInfo& v) { return IsAt(v, areaType, itemType, itemIndex); });
}

void RemoveVisitor(PlayerState& state, VisitorType visitorType) {
    auto& list = state.playerVisitorData.data;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const PlayerVisitorInfo& v) { return v.type == visitorType; });
    // Erasing end() is undefined, so a type that is not in the list must be caught here. Later
    // visitors of the same type stay.
    if (it != list.end()) list.erase(it);
}

void RemoveWildCat(PlayerState& state, AreaType areaType, int itemType, int itemIndex) {
    std::erase_if(state.playerWildCatData.data,
                  [&](const PlayerWildCatInfo& c) { return IsAt(c, areaType, itemType, itemIndex); });
}

bool IsVisitorInHere(const PlayerState& state, AreaType areaType, int itemType, int itemIndex) {
    const auto& visitors = state.playerVisitorData.data;
    return std::any_of(visitors.begin(), visitors.end(),
                       [&](const PlayerVisitorInfo& v) { return IsAt(v, areaType, itemType, itemIndex); });
}

bool IsWildCatInHere(const PlayerState& state, AreaType areaType, int itemType, int itemIndex) {
    const auto& wildCats = state.playerWildCatData.data;
    return IsVisitorInHere(state, areaType, itemType, itemIndex) ||
           std::any_of(wildCats.begin(), wildCats.end(),
                       [&](const PlayerWildCatInfo& c) { return IsAt(c, areaType, itemType, itemIndex); });
}

bool IsDuplicateItemVisitor(const PlayerState& state, int itemType, int itemIndex) {
    const auto& visitors = state.playerVisitorData.data;
    // Unlike IsAt this leaves the area out: a visitor on type 2, variant 0 of one area makes the
    // answer false for type 2, variant 0 of every area.
    return std::none_of(visitors.begin(), visitors.end(),
                        [&](const PlayerVisitorInfo& v) { return v.itemType == itemType && v.itemIndex == itemIndex; });
}

}  // namespace catnook::GuestRecords
