/*
 * Lists what the player owns but has not placed, one tab at a time. OnShow picks the tab's method,
 * which empties the pool through Clear, filters the player's records, checks each index against
 * the catalogue and fills a pooled row for each that passes. ShowEmptyNote comes last, as it
 * judges by the rows then active. Records the catalogue does not know are logged and skipped, so
 * one bad entry does not stop the rest.
 */
#include "game/shop/UIMineView.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "game/areas/PatternData.h"
#include "game/core/GameManager.h"
#include "game/pets/CatBowlData.h"

namespace catnook {

// The names must match UIMine::tabs exactly, including case; any other text throws.
void UIMineView::OnShow(std::string_view areaType) {
    if (areaType == "Lounge") ShowLounge();
    else if (areaType == "Garden") ShowGarden();
    else if (areaType == "Bedroom") ShowBedroom();
    else if (areaType == "Renovation") ShowRevonation();
    else if (areaType == "Bowls") ShowBowls();
    else if (areaType == "Rooftop") ShowRooftop();
    else throw std::out_of_range("areaType");
}

// Resets the list and also tells whether it can be filled. On false the rows are gone and the
// empty note stays hidden, so callers must stop there; on true GameManager::ins and all catalogue
// pointers can be used without further tests.
bool UIMineView::Clear() {
    itemGo->ClearItem();
    emptyGo->SetActive(false);
    rect->SetVerticalNormalizedPosition(1);
    if (!GameManager::ins || !catalogue.IsComplete()) {
        engine::Log::Error("storage: no player or no catalogue to list");
        return false;
    }
    return true;
}

template <class Items, class Visual>
void UIMineView::ShowArea(AreaType area, const Items& items, const Visual& visualData) {
    if (!Clear()) return;
    // Works on copies, so sorting does not reorder the player's own records.
    std::vector<typename Items::value_type> stored;
    std::copy_if(items.begin(), items.end(), std::back_inserter(stored),
                 [](const auto& item) { return item.state == ItemState::Unlock; });
    // Groups the rows by type while a stable sort keeps the owned order within a type. Type and
    // variant pairs 2/5, 0/1, 2/3 come out as 0/1, 2/5, 2/3.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const auto& a, const auto& b) { return static_cast<int>(a.type) < static_cast<int>(b.type); });
    for (const auto& item : stored) {
        const int type = static_cast<int>(item.type);
        // The order matters: the type is checked before it indexes data. The variant must then be
        // below both VariantCount() and the number of items. With a count of 5 but 3 items,
        // variant 2 is listed and variant 3 is not.
        const bool known = type >= 0 && type < static_cast<int>(visualData.data.size()) && item.itemIndex >= 0 &&
                           item.itemIndex < visualData.data[type].VariantCount() &&
                           item.itemIndex < static_cast<int>(visualData.data[type].items.size());
        if (!known) {
            engine::Log::Error("storage: owned item of type " + std::to_string(type) + ", variant " +
                               std::to_string(item.itemIndex) + " is not in the catalogue; not listed");
            continue;
        }
        const VisualConfig& config = visualData.data[type];
        const ItemInfo& info = config.items[item.itemIndex];
        itemGo->Get(*content).OnShow(area, config.icons[item.itemIndex], info.itemName, info.scaleSizeInShop, type,
                                     item.itemIndex);
    }
    ShowEmptyNote();
}

void UIMineView::ShowEmptyNote() {
    const auto& entries = itemGo->Entries();
    // Tests for active rows, not for the pool's size, because cleared rows may remain in the pool.
    // With no rows at all none_of is true and the note appears.
    emptyGo->SetActive(std::none_of(entries.begin(), entries.end(),
                                    [](const UIMineItem* entry) { return entry->Object().ActiveSelf(); }));
}

void UIMineView::ShowLounge() {
    // Clear, inside ShowArea, makes the same test, but too late: the arguments already dereference
    // GameManager::ins and the catalogue pointer. When something is missing, Clear is called for
    // its reset and its log line.
    if (GameManager::ins && catalogue.IsComplete())
        ShowArea(AreaType::Main, GameManager::ins->LoungeItems(), *catalogue.lounge);
    else Clear();
}

void UIMineView::ShowGarden() {
    if (GameManager::ins && catalogue.IsComplete())
        ShowArea(AreaType::Garden, GameManager::ins->GardenItems(), *catalogue.garden);
    else Clear();
}

void UIMineView::ShowBedroom() {
    if (GameManager::ins && catalogue.IsComplete())
        ShowArea(AreaType::Bedroom, GameManager::ins->BedroomItems(), *catalogue.bedroom);
    else Clear();
}

void UIMineView::ShowRooftop() {
    if (GameManager::ins && catalogue.IsComplete())
        ShowArea(AreaType::Rooftop, GameManager::ins->RooftopItems(), *catalogue.rooftop);
    else Clear();
}

void UIMineView::ShowRevonation() {
    if (!Clear()) return;
    auto list = [this](const std::vector<int>& owned, const PatternData& patterns, int kind) {
        for (int p : owned) {
            // Both the sprite and the info are read at this index, so it has to be within both
            // lists.
            if (p < 0 || p >= patterns.Count() || p >= static_cast<int>(patterns.infos.size())) {
                engine::Log::Error("storage: owned pattern " + std::to_string(p) + " of kind " + std::to_string(kind) +
                                   " is not in the catalogue; not listed");
                continue;
            }
            itemGo->Get(*content).OnShow(patterns.data[p], patterns.infos[p].patternName, kind, p);
        }
    };
    // Floors come before walls. The last argument reaches the row as revoType and tells its tap
    // which kind to place.
    list(GameManager::ins->PlayerUnlockFloors(), *catalogue.floors, 0);
    list(GameManager::ins->PlayerUnlockWalls(), *catalogue.walls, 1);
    ShowEmptyNote();
}

void UIMineView::ShowBowls() {
    if (!Clear()) return;
    const std::vector<BowlInfo>& bowls = catalogue.bowls->data;
    for (int bowlIndex : GameManager::ins->PlayerUnlockBowl()) {
        // Comes before the range check, so a placed bowl is left out silently even when the
        // catalogue lacks it.
        if (CheckBowlsHasPut(bowlIndex)) continue;
        if (bowlIndex < 0 || bowlIndex >= static_cast<int>(bowls.size())) {
            engine::Log::Error("storage: owned bowl " + std::to_string(bowlIndex) + " is not in the catalogue; not listed");
            continue;
        }
        itemGo->Get(*content).OnShow(bowls[bowlIndex], bowlIndex);
    }
    ShowEmptyNote();
}

bool UIMineView::CheckBowlsHasPut(int bowlIndex) {
    if (!GameManager::ins) return false;
    const auto& slots = GameManager::ins->FoodFloor().items;
    // A slot's bowlIndex counts only while isHasBowl is set: an empty slot holding index 0 does
    // not hide bowl 0 from the list.
    return std::any_of(slots.begin(), slots.end(),
                       [bowlIndex](const FoodInMapItem& slot) { return slot.isHasBowl && slot.bowlIndex == bowlIndex; });
}

}  // namespace catnook
