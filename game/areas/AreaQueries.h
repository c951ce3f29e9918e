#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/CatPositionInMap.h"
#include "game/areas/ItemInMap.h"
#include "game/core/VisitorPositionInMap.h"
#include "game/areas/VisualItem.h"

namespace catnook {

// The seat and item lookups every furnished area answers from its run-time
// slots. An area that was never opened has no slots and answers nothing,
// whatever its saved map holds; lock checks are the area's own. Only slots
// that are drawn (occupied, with a visual) count.
namespace AreaQueries {

template <class ItemType>
using Slots = std::vector<AreaItemInMap<ItemType>>;

template <class ItemType>
bool IsDrawn(const AreaItemInMap<ItemType>& slot) {
    return slot.isHasItem && slot.item;
}

// The first drawn slot with an item of itemType, or null.
template <class ItemType>
const AreaItemInMap<ItemType>* FirstOfType(const Slots<ItemType>& itemInMaps, int itemType) {
    for (const auto& slot : itemInMaps)
        if (IsDrawn(slot) && slot.type == itemType) return &slot;
    return nullptr;
}

// The first drawn slot with the item (itemType, itemIndex), or null.
template <class ItemType>
const AreaItemInMap<ItemType>* FirstOfItem(const Slots<ItemType>& itemInMaps, int itemType, int itemIndex) {
    for (const auto& slot : itemInMaps)
        if (IsDrawn(slot) && slot.type == itemType && slot.itemIndex == itemIndex) return &slot;
    return nullptr;
}

// Some item of itemType stands in the area with no visitor on it.
template <class ItemType>
bool CheckHasItem(const Slots<ItemType>& itemInMaps, int itemType) {
    for (const auto& slot : itemInMaps)
        if (IsDrawn(slot) && slot.type == itemType && !slot.item->isHasVisitor) return true;
    return false;
}

// The cat places of a slot's variant, or null when its type has none.
template <class ItemType, class Data>
const CatPosition* CatPlaces(const AreaItemInMap<ItemType>& slot, const Data& visualData) {
    if (slot.type < 0 || slot.type >= static_cast<int>(visualData.data.size())) return nullptr;
    const auto& positions = visualData.data[static_cast<size_t>(slot.type)].positions;
    if (slot.itemIndex < 0 || slot.itemIndex >= static_cast<int>(positions.size())) return nullptr;
    return &positions[static_cast<size_t>(slot.itemIndex)];
}

// A random cat place: one slot drawn uniformly among those whose type seats
// cats and whose visual has no visitor (a footprint counts once per slot),
// then one of its variant's seats. No second try: when the drawn item takes
// one cat only and `isCatOnItem` says a cat is on it already, null.
template <class ItemType, class Data>
std::optional<CatPositionInMap> PutCat(const Slots<ItemType>& itemInMaps, const Data& visualData,
                                       const std::function<bool(const VisualItem&)>& isCatOnItem) {
    std::vector<const AreaItemInMap<ItemType>*> candidates;
    for (const auto& slot : itemInMaps) {
        if (!IsDrawn(slot) || slot.item->isHasVisitor) continue;
        if (slot.type < 0 || slot.type >= static_cast<int>(visualData.data.size())) continue;
        if (visualData.data[static_cast<size_t>(slot.type)].positions.empty()) continue;
        candidates.push_back(&slot);
    }
    if (candidates.empty()) return std::nullopt;
    auto& random = engine::Random::Instance();
    const auto& chosen = *candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    const CatPosition* places = CatPlaces(chosen, visualData);
    if (!places) return std::nullopt;
    if (!places->isCanMultiCat && isCatOnItem && isCatOnItem(*chosen.item)) return std::nullopt;
    if (places->states.empty()) return std::nullopt;
    const auto state = random.Range(0, static_cast<int>(places->states.size()));
    return CatPositionInMap{places->states[static_cast<size_t>(state)], chosen.item};
}

// The first seat on the item (itemType, itemIndex) that `hasCatInItem`
// reports free.
template <class ItemType, class Data>
std::optional<CatPositionInMap> PutCat(
    const Slots<ItemType>& itemInMaps, const Data& visualData, int itemType, int itemIndex,
    const std::function<bool(const VisualItem&, const CatStatePosition&)>& hasCatInItem) {
    const auto* slot = FirstOfItem(itemInMaps, itemType, itemIndex);
    if (!slot) return std::nullopt;
    const CatPosition* places = CatPlaces(*slot, visualData);
    if (!places) return std::nullopt;
    for (const auto& state : places->states)
        if (!hasCatInItem || !hasCatInItem(*slot->item, state)) return CatPositionInMap{state, slot->item};
    return std::nullopt;
}

// The first place for a visitor of `type` on the item (itemType, itemIndex).
template <class ItemType, class Data>
std::optional<VisitorPositionInMap> PutVisitor(const Slots<ItemType>& itemInMaps, const Data& visualData,
                                               int itemType, int itemIndex, VisitorType type) {
    const auto* slot = FirstOfItem(itemInMaps, itemType, itemIndex);
    if (!slot || itemType < 0 || itemType >= static_cast<int>(visualData.data.size())) return std::nullopt;
    const auto& places = visualData.data[static_cast<size_t>(itemType)].visitorPositions;
    if (itemIndex < 0 || itemIndex >= static_cast<int>(places.size())) return std::nullopt;
    for (const auto& state : places[static_cast<size_t>(itemIndex)].states)
        if (state.visitorType == type) return VisitorPositionInMap{state, slot->item};
    return std::nullopt;
}

}  // namespace AreaQueries
}  // namespace catnook
