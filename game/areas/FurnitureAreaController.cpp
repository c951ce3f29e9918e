/*
 * Keeps the furniture of one area in two parallel lists indexed by slot: itemInMaps with the live
 * visuals, and the saved map that savedMap_ points at. Init must run first, since it sets
 * savedMap_ and fills the slots that selection, placing and seating then read. Selecting a piece
 * or a shop item stores itemShowId and idItem and shows the hints; the SetVisualItem calls then
 * spawn that choice on the tapped slot. A move takes effect at once, while a shop placement leaves
 * its changes to the slots in callbacks that UIEditMode holds until confirm or cancel. Requests to
 * seat cats, visitors and people work on a filtered copy of the slots.
 */
#include "game/areas/FurnitureAreaController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/areas/AreaQueries.h"
#include "game/areas/HintItem.h"
#include "game/areas/SlotFootprint.h"
#include "game/common/Extension.h"
#include "game/core/GameManager.h"
#include "game/people/HumanController.h"
#include "game/people/HumanItem.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/world/TimeController.h"

namespace catnook {

namespace {

bool Contains(const std::vector<int>& slots, int slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// The owned records of the area whose item type this is.
std::vector<PlayerLoungeItem>& OwnedItems(GameManager& game, LoungeItemType) { return game.LoungeItems(); }
std::vector<PlayerGardenItem>& OwnedItems(GameManager& game, GardenItemType) { return game.GardenItems(); }
std::vector<PlayerBedroomItem>& OwnedItems(GameManager& game, BedroomItemType) { return game.BedroomItems(); }
std::vector<PlayerRooftopItem>& OwnedItems(GameManager& game, RooftopItemType) { return game.RooftopItems(); }

// An area counts as locked when there is no game yet or the saved list is too short to hold it:
// with 3 entries, index 3 gives 3 <= 3 and is locked without being read.
bool IsAreaLocked(AreaType area) {
    const GameManager* game = GameManager::ins;
    const auto index = static_cast<size_t>(area);
    return !game || game->Areas().size() <= index || game->Areas()[index].state == AreaState::Lock;
}

}  // namespace

// False while no GameManager exists, so callers may ask at any time.
template <class AreaData>
bool FurnitureAreaController<AreaData>::IsSnowToday() {
    return GameManager::ins && GameManager::ins->IsSnowToday();
}

// --- building the slots

template <class AreaData>
std::string FurnitureAreaController<AreaData>::Misfit(const SavedItem& saved, int k, bool& itemFault) const {
    // Starts as a fault of the item, so each early return below reports one. It turns false once
    // type, variant and anchor have all passed, which leaves only the footprint check to blame the
    // slot alone.
    itemFault = true;
    const Config* data = Data(static_cast<int>(saved.type));
    if (!data) return "unknown item type " + std::to_string(static_cast<int>(saved.type));
    if (saved.itemIndex < 0 || saved.itemIndex >= data->VariantCount())
        return "type " + std::to_string(static_cast<int>(saved.type)) + " has no variant " +
               std::to_string(saved.itemIndex);
    // bearings and posCanPuts are read with the same position index as posIds, so the index has to
    // fit both of them. Once this has passed, Init can dereference Data and PositionIndex without
    // checking again.
    const auto p = data->PositionIndex(saved.putIndex);
    if (!p || *p >= static_cast<int>(data->bearings.size()) || *p >= static_cast<int>(data->posCanPuts.size()) ||
        !map.HasSlot(saved.putIndex))
        return "anchor " + std::to_string(saved.putIndex) + " is not a position of type " +
               std::to_string(static_cast<int>(saved.type));
    itemFault = false;
    // Here the piece itself is valid and may stand properly on its other slots, so its owned state
    // must not change.
    if (!Contains(data->bearings[static_cast<size_t>(*p)].posConfigOnPuts, k))
        return "the slot is not in the footprint of its anchor " + std::to_string(saved.putIndex);
    return {};
}

// Walks the saved slots in ascending order and pushes one run-time slot for each, so itemInMaps[k]
// always mirrors items[k]. Subclass hooks run at fixed points: OnSpawned inside Spawn, OnRebuilt
// for each visual, OnRebuiltAll once after the last slot.
template <class AreaData>
void FurnitureAreaController<AreaData>::Init(SavedMap& savedMap) {
    // Only the address is kept, so the saved map has to outlive this controller's use of it or be
    // replaced by another Init.
    savedMap_ = &savedMap;
    Extension::ClearObj(item);
    GeneratePattern();
    ChangeOnSnow();

    itemInMaps.clear();
    // Returning here leaves itemInMaps empty, so the range checks in the other methods turn every
    // slot index away.
    if (!visualData) {
        LogError("no item types to build the area from");
        return;
    }
    // A differing count is logged but does not stop the rebuild; from here on the saved count
    // decides how many slots exist.
    if (savedMap.items.size() != static_cast<size_t>(map.Count()))
        LogError("the save has " + std::to_string(savedMap.items.size()) + " slots, the area " +
                 std::to_string(map.Count()));

    for (size_t k = 0; k < savedMap.items.size(); ++k) {
        const SavedItem saved = savedMap.items[k];
        itemInMaps.push_back(Slot::FromSaved(saved));
        if (!saved.isHasItem) continue;
        const int slot = static_cast<int>(k);
        bool itemFault = false;
        if (const std::string why = Misfit(saved, slot, itemFault); !why.empty()) {
            // Nothing is lost: the slot empties and an item that cannot stand anywhere goes to storage.
            LogError("slot " + std::to_string(k) + " cannot be shown (" + why + "): " +
                     (itemFault ? "its item goes back to storage" : "the slot is emptied"));
            itemInMaps[k].isHasItem = false;
            savedMap.items[k].isHasItem = false;
            if (itemFault) SetOwnedState(static_cast<int>(saved.type), saved.itemIndex, ItemState::Unlock);
            continue;
        }
        const Config& data = *Data(static_cast<int>(saved.type));
        const int p = *data.PositionIndex(saved.putIndex);
        const BearingPosition& bearing = data.bearings[static_cast<size_t>(p)];
        // A footprint repeats its item on every slot, so it is spawned once per
        // slot: the earlier copies are hidden here and their slots relinked
        // below. Another item in the cleared set stays: it was placed later by
        // a position that did not clear this one.
        for (int c : bearing.posIds) {
            // Only slots before this one can hold a visual by now. IsOccupied also drops those
            // that were emptied as misfits.
            if (c < 0 || c >= slot || !IsOccupied(c)) continue;
            if (!itemInMaps[static_cast<size_t>(c)].SameItemAs(itemInMaps[k])) continue;
            Extension::Hide(&itemInMaps[static_cast<size_t>(c)].item->Object());
            itemInMaps[static_cast<size_t>(c)].isHasItem = false;
        }
        VisualItem* visual = Spawn(data, saved.itemIndex, p, saved.putIndex);
        if (visual) OnRebuilt(data, saved.itemIndex, *visual);
        // Slots after this one have not been pushed yet, so writing them would run past the end.
        // Take a piece anchored on 3 that clears and covers {3, 4}: at k = 3 only slot 3 is
        // linked; at k = 4 that first visual is hidden, a second is spawned, and slots 3 and 4
        // both link to it.
        for (int c : bearing.posConfigOnPuts) {
            if (c < 0 || c > slot) continue;
            itemInMaps[static_cast<size_t>(c)] = {true, static_cast<int>(data.type), saved.itemIndex, saved.putIndex,
                                                  visual};
        }
    }
    OnRebuiltAll();
}

// --- moving and placing

template <class AreaData>
auto FurnitureAreaController<AreaData>::PlaceOf(int posId, const char* verb, int& p) const -> const Config* {
    // The type comes from itemShowId, so a selection must have come first. Requiring a non-empty
    // posIds gives the fallback position 0 below an entry to refer to, and requiring savedMap_
    // keeps a placement from being shown without being recorded.
    const Config* data = Data(itemShowId);
    if (!data || data->posIds.empty() || !map.HasSlot(posId) || !savedMap_) {
        LogError("type " + std::to_string(itemShowId) + " cannot be " + verb + " slot " + std::to_string(posId));
        return nullptr;
    }
    // posIds has no repeats: the last match is the only one.
    p = data->PositionIndex(posId).value_or(0);
    // The position indexes posIds, but bearings and posCanPuts are separate lists that may be
    // shorter, and both callers read them without a further check.
    if (p >= static_cast<int>(data->bearings.size()) || p >= static_cast<int>(data->posCanPuts.size())) {
        LogError("type " + std::to_string(itemShowId) + " has no position " + std::to_string(p));
        return nullptr;
    }
    return data;
}

// ClearOccupant empties an occupant's whole footprint, so a piece covering several of these slots
// is handled at the first one and IsOccupied skips the rest.
template <class AreaData>
void FurnitureAreaController<AreaData>::ClearPlace(int, const Config& data, int p, OccupantFlags& flags) {
    for (int c : data.bearings[static_cast<size_t>(p)].posIds) {
        if (!IsOccupied(c)) continue;
        flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
        ClearOccupant(c);
    }
}

// Unlike ClearPlace, this leaves the slots filled, because the player may still cancel. A wide
// piece is therefore met once for each slot it covers, and Displace filters out the repeats.
template <class AreaData>
void FurnitureAreaController<AreaData>::DisplacePlace(int posId, const Config& data, int p, Pending& pending) {
    for (int c : data.bearings[static_cast<size_t>(p)].posIds) {
        if (!IsOccupied(c)) continue;
        pending.flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
        Displace(c, true, posId, pending);
    }
}

// Moves the selected piece in three steps whose order matters: free its old slots, clear whatever
// stands at the target, then spawn and record it there. Were the old slots still filled when the
// target is cleared, a move overlapping its own footprint would treat the piece as a stranger and
// send it to storage.
template <class AreaData>
void FurnitureAreaController<AreaData>::SetVisualItem(int posId) {
    int p = 0;
    const Config* data = PlaceOf(posId, "moved to", p);
    if (!data) return;
    // The undo snapshot has to be taken before the first slot changes. Placements that began in
    // the shop get none.
    const bool isFreeEditing = UIEditMode::ins && UIEditMode::ins->isOnEditMode && !UIEditMode::ins->isEditFromShop;
    // A move onto a taken place sends that piece to storage: the bar can take the move back.
    std::function<void()> undo = isFreeEditing ? UndoToNow() : nullptr;
    OccupantFlags flags;
    if (UIEditMode::ins && UIEditMode::ins->isOnEditMode && selectIndex >= 0 &&
        selectIndex < static_cast<int>(itemInMaps.size())) {
        // A copy, because the loop below may empty this very slot while the type and variant are
        // still needed to remove the guests.
        const Slot moved = itemInMaps[static_cast<size_t>(selectIndex)];
        if (const auto p0 = data->PositionIndex(selectIndex); p0 && *p0 < static_cast<int>(data->bearings.size())) {
            for (int c : data->bearings[static_cast<size_t>(*p0)].posConfigOnPuts) {
                if (!IsOccupied(c)) continue;
                VisualItem* old = itemInMaps[static_cast<size_t>(c)].item;
                // Whoever used the piece is noted before it is hidden; the flags are acted on only
                // at the end, when the new layout stands.
                flags.Add(*old);
                Extension::Hide(&old->Object());
                EmptyFootprint({c});
            }
        }
        // The item stays placed (Equipped); its guests do not follow it.
        RemoveGuests(moved.type, moved.itemIndex);
    }

    const BearingPosition& bearing = data->bearings[static_cast<size_t>(p)];
    ClearPlace(posId, *data, p, flags);
    // The new item never covers one it did not clear.
    for (int c : bearing.posConfigOnPuts) {
        if (!IsOccupied(c)) continue;
        flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
        ClearOccupant(c);
    }

    VisualItem* visual = Spawn(*data, idItem, p, posId);
    // Records the piece in the run-time and saved slots together. This comes before the edit bar
    // and the guests are told, so both find the finished layout.
    WriteFootprint(bearing, static_cast<int>(data->type), idItem, posId, visual);

    const auto editStep = [this] {
        if (!UIEditMode::ins || !UIEditMode::ins->isOnEditMode) return;
        OnOpenCollider2D();
        if (UIEditMode::ins) UIEditMode::ins->OnCompleteEdit();
    };
    if (!rules_.isHintsBeforeEditStep) editStep();
    HiddenHint();
    ShowItem();
    if (rules_.isHintsBeforeEditStep) editStep();
    if (rules_.isFlashOnMove && flags.Any() && UI::ins) UI::ins->PlayFlash();
    // Comes after the footprint is written, so that anyone placed again is matched against the new
    // layout.
    flags.Replace(guests);
    // Edit mode is asked again because OnCompleteEdit has run since the snapshot was taken.
    if (undo && UIEditMode::ins && UIEditMode::ins->isOnEditMode) UIEditMode::ins->OfferUndo(std::move(undo));
}

// The returned closure owns copies of the saved slots and the owned records, so later edits cannot
// alter what it restores. It refers to the controller through this and must not outlive it.
template <class AreaData>
std::function<void()> FurnitureAreaController<AreaData>::UndoToNow() {
    if (!savedMap_ || !GameManager::ins) return {};
    return [this, slots = savedMap_->items, owned = OwnedItems(*GameManager::ins, ItemType{})] {
        // The closure runs at some later time, so the conditions tested when it was made are
        // tested again.
        if (!savedMap_ || !GameManager::ins) return;
        savedMap_->items = slots;
        // Nothing is bought or sold while the bar is open: only the states go back.
        auto& now = OwnedItems(*GameManager::ins, ItemType{});
        for (size_t i = 0; i < now.size() && i < owned.size(); ++i)
            if (now[i].type == owned[i].type && now[i].itemIndex == owned[i].itemIndex) now[i].state = owned[i].state;
        // Runs after slots and states are both back: Init spawns from the restored slots and may
        // itself send an item that cannot be shown to storage, which a later state copy would
        // overwrite.
        Init(*savedMap_);
        // Still editing: the pieces take taps again.
        OnOpenCollider2D();
        guests.onPutVisitor.Invoke();
        guests.onPutCat.Invoke();
        if (HumanController::ins) HumanController::ins->UpdatePosition();
        // The pieces pop in again behind a flash.
        if (UI::ins) UI::ins->PlayFlash();
        Log("the last move was taken back");
    };
}

// Makes the occupant invisible now and queues two outcomes, one for confirm and one for cancel.
// Slots, owned state and guests stay untouched until confirm, so cancelling only has to restore
// visibility.
template <class AreaData>
void FurnitureAreaController<AreaData>::Displace(int c, bool removeGuests, int posId, Pending& pending) {
    const Slot occupant = itemInMaps[static_cast<size_t>(c)];
    VisualItem* visual = occupant.item;
    // A piece covering two slots arrives here twice with the same visual. Without this test its
    // callbacks would be queued twice, and the second would record wasShown as false, so
    // cancelling would leave the piece invisible.
    if (std::find(pending.displaced.begin(), pending.displaced.end(), visual) != pending.displaced.end()) return;
    pending.displaced.push_back(visual);
    // Remembered because a piece may already be hidden for the day; cancelling must return it to
    // that state instead of always showing it.
    const bool wasShown = visual->IsShown();
    visual->SetShown(false);
    const BearingPosition* own = OccupantBearing(occupant);
    // Falls back to the single slot when the content has no bearing for the occupant's anchor, so
    // at least that slot is emptied.
    const std::vector<int> footprint = own ? own->posConfigOnPuts : std::vector<int>{c};
    if (UIEditMode::ins) UIEditMode::ins->onPutComplete.push_back([this, visual, occupant, footprint, removeGuests, posId] {
        // The hook goes first, while the slots and the owned state still describe the occupant.
        OnDisplacedLeaving(occupant, posId);
        // The shown flag is set back before the visual is given up, so that it does not go back to
        // the pool switched invisible.
        visual->SetShown(true);
        Extension::Hide(&visual->Object());
        SetOwnedState(occupant.type, occupant.itemIndex, ItemState::Unlock);
        if (removeGuests) RemoveGuests(occupant.type, occupant.itemIndex);
        EmptyFootprint(footprint);
    });
    if (UIEditMode::ins) UIEditMode::ins->onPutCancel.push_back([visual, wasShown] { visual->SetShown(wasShown); });
}

// Shows the new piece at once but writes nothing to the slots until the player confirms. The
// displaced pieces queue their callbacks ahead of the new piece's, so in list order the old
// footprints are emptied before the new one is written; the reverse could wipe slots the new piece
// had just taken.
template <class AreaData>
void FurnitureAreaController<AreaData>::SetVisualItemFromShop(int posId) {
    int p = 0;
    const Config* data = PlaceOf(posId, "placed on", p);
    if (!data) return;
    // Copied by value because the confirm callback keeps it after this method has returned.
    const BearingPosition bearing = data->bearings[static_cast<size_t>(p)];
    Pending pending;
    DisplacePlace(posId, *data, p, pending);
    // The new item never covers one it did not clear.
    for (int c : bearing.posConfigOnPuts) {
        if (!IsOccupied(c)) continue;
        pending.flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
        // Slots both cleared and covered by the position come up a second time here;
        // pending.displaced makes the repeat harmless.
        Displace(c, true, posId, pending);
    }

    VisualItem* visual = Spawn(*data, idItem, p, posId);
    // OnCompletePut is called at one of two moments: right after the spawn when
    // isPutCompleteOnSpawn is set, otherwise from the confirm callback once the slots are written.
    const bool tellOnCommit = !rules_.isPutCompleteOnSpawn;
    if (UIEditMode::ins && UIEditMode::ins->isOnEditMode) UIEditMode::ins->OnItemDropped();
    if (!tellOnCommit && UIEditMode::ins && UIEditMode::ins->isOnEditMode) UIEditMode::ins->OnCompletePut();
    if (UIEditMode::ins) UIEditMode::ins->onPutCancel.push_back([visual] { Extension::Hide(&visual->Object()); });
    // The closure copies idItem and the type because a later selection may change the members
    // before the player confirms. The flags are copied after all displacing is done, so they cover
    // every unseated occupant.
    if (UIEditMode::ins) UIEditMode::ins->onPutComplete.push_back([this, bearing, type = static_cast<int>(data->type),
                                                                   itemIndex = idItem, posId, visual,
                                                                   flags = pending.flags, tellOnCommit] {
        WriteFootprint(bearing, type, itemIndex, posId, visual);
        if (tellOnCommit && UIEditMode::ins && UIEditMode::ins->isOnEditMode) UIEditMode::ins->OnCompletePut();
        flags.Replace(guests);
    });

    HiddenHint();
    ShowItem();
    if (rules_.isTellingTutorial && GameManager::ins && GameManager::ins->IsOnTutorial) onEditComplete.Invoke();
}

// Takes a placed piece back to storage. The slot's type and variant become the current choice even
// outside edit mode or when the slot is empty; the removal itself happens only in edit mode on an
// occupied slot.
template <class AreaData>
void FurnitureAreaController<AreaData>::OnMoveMineObject(int index) {
    if (index < 0 || index >= static_cast<int>(itemInMaps.size())) {
        LogError("no slot " + std::to_string(index) + " to take an item from");
        return;
    }
    // A copy, since emptying the footprint below changes the original slot.
    const Slot slot = itemInMaps[static_cast<size_t>(index)];
    itemShowId = slot.type;
    idItem = slot.itemIndex;
    OccupantFlags flags;
    if (UIEditMode::ins && UIEditMode::ins->isOnEditMode && IsOccupied(index)) {
        flags.Add(*slot.item);
        Extension::Hide(&slot.item->Object());
        SetOwnedState(itemShowId, idItem, ItemState::Unlock);
        RemoveGuests(itemShowId, idItem);
        const Config* data = Data(itemShowId);
        const auto p = data ? data->PositionIndex(index) : std::nullopt;
        // If the type lists the tapped slot as a position, that position's footprint is emptied;
        // otherwise the footprint of the piece's recorded anchor is used. For a piece anchored on
        // 5 and covering {5, 6}, with only 5 in posIds, a tap on 6 finds no position and goes
        // through anchor 5, so both slots are freed.
        const BearingPosition* bearing = p && *p < static_cast<int>(data->bearings.size())
                                             ? &data->bearings[static_cast<size_t>(*p)]
                                             : OccupantBearing(slot);
        const std::vector<int> footprint = bearing ? bearing->posConfigOnPuts : std::vector<int>{index};
        for (int c : footprint) {
            if (IsOccupied(c)) Extension::Hide(&itemInMaps[static_cast<size_t>(c)].item->Object());
            EmptyFootprint({c});
        }
    }
    OnOpenCollider2D();
    HiddenHint();
    ShowItem();
    if (flags.Any() && UI::ins) UI::ins->PlayFlash();
    flags.Replace(guests);
}

// --- opening

template <class AreaData>
void FurnitureAreaController<AreaData>::OpenFrom(SavedMap& savedMap, bool TutorialCheck::*seen) {
    // The slots must exist before anyone is asked to take a place, so the rebuild comes ahead of
    // the visitor, cat and people calls.
    Init(savedMap);
    guests.onPutVisitor.Invoke();
    guests.onPutCat.Invoke();
    if (TimeController::ins) TimeController::ins->SetUp();
    if (HumanController::ins) HumanController::ins->UpdatePositionWithCache();
    // One help at a time, even when the area opens again within the second.
    const bool waiting = GetWorld().Routines().IsRunning(tutorialRoutine_);
    if (GameManager::ins && !(GameManager::ins->TutorialCheck().*seen) && !waiting)
        tutorialRoutine_ = StartRoutine(ShowTutorialLater(seen));
}

// The area's flag is set only when the listener runs the action passed along, not when the dialog
// is asked for. Until then, opening the area again can bring the help back.
template <class AreaData>
engine::Routine FurnitureAreaController<AreaData>::ShowTutorialLater(bool TutorialCheck::*seen) {
    co_await engine::WaitSeconds{1.0f};
    onShowAreaTutorial.Invoke(rules_.area, [seen] {
        if (GameManager::ins) GameManager::ins->TutorialCheck().*seen = true;
    });
}

// --- selection and hints

template <class AreaData>
void FurnitureAreaController<AreaData>::OnSelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(itemInMaps.size())) {
        LogError("no slot " + std::to_string(index) + " to select");
        return;
    }
    // Colliders go off on all drawn pieces, the selected one included, so that pieces take no taps
    // while a place is being chosen. OnOpenCollider2D turns them on again.
    for (auto& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot)) slot.item->HiddenCollider2D();
    // SetVisualItem later reads this as the slot the piece is moved away from.
    selectIndex = index;
    idItem = itemInMaps[static_cast<size_t>(index)].itemIndex;
    ShowHint(itemInMaps[static_cast<size_t>(index)].type);
}

// Leaves selectIndex as it was: a shop piece has no old place, and SetVisualItemFromShop never
// reads that index.
template <class AreaData>
void FurnitureAreaController<AreaData>::OnSelectItemFromShop(int itemType, int itemIndex) {
    for (auto& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot)) slot.item->HiddenCollider2D();
    idItem = itemIndex;
    ShowHint(itemType);
}

// The type is stored even when it is unknown. In that case no hints change, and PlaceOf refuses
// the placement later.
template <class AreaData>
void FurnitureAreaController<AreaData>::ShowHint(int type) {
    itemShowId = type;
    if (const Config* data = Data(type))
        ShowHint(data->posIds);
    else
        LogError("no item type " + std::to_string(type) + " to show the places of");
}

// Earlier hints are cleared first, so only the given slots stay lit. Ids the map does not have are
// skipped, so a configuration may name more slots than the area holds.
template <class AreaData>
void FurnitureAreaController<AreaData>::ShowHint(const std::vector<int>& ids) {
    HiddenHint();
    for (int id : ids) {
        if (!map.HasSlot(id)) continue;
        if (HintItem* hint = map.mapPos[static_cast<size_t>(id)].hintItem) Extension::Show(&hint->Object());
        if (IsOccupied(id)) itemInMaps[static_cast<size_t>(id)].item->HiddenInMap();
    }
}

template <class AreaData>
void FurnitureAreaController<AreaData>::HiddenHint() {
    for (const Position& pos : map.mapPos)
        if (pos.hintItem) Extension::Hide(&pos.hintItem->Object());
}

template <class AreaData>
void FurnitureAreaController<AreaData>::ShowItem() {
    for (auto& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot)) slot.item->ShowInMap();
}

template <class AreaData>
void FurnitureAreaController<AreaData>::OnCancelSelect(int) {
    OnOpenCollider2D();
    HiddenHint();
    ShowItem();
}

// Pieces that are drawn but not shown stay untappable, such as those a pending shop placement has
// made invisible.
template <class AreaData>
void FurnitureAreaController<AreaData>::OnOpenCollider2D() {
    for (auto& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot) && slot.item->IsShown()) slot.item->ShowCollider2D();
}

template <class AreaData>
void FurnitureAreaController<AreaData>::OnExitCollider2D() {
    for (auto& slot : itemInMaps) {
        if (!AreaQueries::IsDrawn(slot)) continue;
        slot.item->HiddenCollider2D();
        slot.item->ShowInMap();
    }
}

// --- weather

template <class AreaData>
void FurnitureAreaController<AreaData>::ChangeOnSnow() {
    if (IsSnowToday()) {
        Extension::Show(snow);
        return;
    }
    Extension::Hide(snow);
    const GameManager* game = GameManager::ins;
    // The first entry is today's weather; the emptiness test has to precede reading it.
    const bool rainy = game && !game->Weathers().empty() && game->Weathers()[0] == WeatherType::Rainy;
    if (rainy)
        Extension::Show(heavy);
    else
        Extension::Hide(heavy);
}

// --- seats

template <class AreaData>
auto FurnitureAreaController<AreaData>::SeatingSlots() const -> std::vector<Slot> {
    std::vector<Slot> seating;
    for (const Slot& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot) && slot.item->IsShown()) seating.push_back(slot);
    return seating;
}

// Looks for a piece of the type that is shown, has no visitor and passes the area's
// CountsForPeople rule. A locked area answers no only where isLockHidingItems is set.
template <class AreaData>
bool FurnitureAreaController<AreaData>::CheckHasItem(int itemType) {
    if (rules_.isLockHidingItems && IsAreaLocked(rules_.area)) return false;
    const std::vector<Slot> seating = SeatingSlots();
    return std::any_of(seating.begin(), seating.end(), [this, itemType](const Slot& slot) {
        return slot.type == itemType && !slot.item->isHasVisitor && CountsForPeople(slot);
    });
}

// Picks the first shown piece of the type and returns its variant; an empty result means no such
// piece stands here. The seating list is a named local because slot is used until the return.
template <class AreaData>
std::optional<int> FurnitureAreaController<AreaData>::PutHumanPosition(HumanItem& human, int itemType, bool isMain) {
    const std::vector<Slot> seating = SeatingSlots();
    const Slot* slot = AreaQueries::FirstOfType(seating, itemType);
    if (!slot) return std::nullopt;
    SeatHuman(human, *slot, isMain);
    return slot->itemIndex;
}

template <class AreaData>
void FurnitureAreaController<AreaData>::PutHumanPosition(HumanItem& human, int itemType, int itemIndex, bool isMain) {
    const std::vector<Slot> seating = SeatingSlots();
    if (const Slot* slot = AreaQueries::FirstOfItem(seating, itemType, itemIndex)) SeatHuman(human, *slot, isMain);
}

// The variant selects the entry in humans, and isMain selects the seat within it. A variant
// without an entry is logged and the person is left as they were.
template <class AreaData>
void FurnitureAreaController<AreaData>::SeatHuman(HumanItem& human, const Slot& slot, bool isMain) {
    const Config* data = Data(slot.type);
    if (!data || slot.itemIndex < 0 || slot.itemIndex >= static_cast<int>(data->humans.size())) {
        LogError("type " + std::to_string(slot.type) + " variant " + std::to_string(slot.itemIndex) +
                 " has no seats for people");
        return;
    }
    // The person goes with the piece: under its visual, drawn over it (or
    // behind it, as the seat says), shown only while this area is on screen.
    const Human seat = data->humans[static_cast<size_t>(slot.itemIndex)].GetHuman(isMain);
    human.Object().SetParent(&slot.item->Object());
    human.Object().SetLocalPosition({0, 0});
    // The seat's order is doubled and added to the piece's own sorting order: with the piece at
    // 10, an order of 1 gives 12, in front, and -1 gives 8, behind.
    if (HumanController::ins)
        HumanController::ins->ShowOnSeat(human, seat, slot.item->Object().SortingOrder() + 2 * seat.orderOverBaseLayer,
                                         IsSnowToday(), isMain);
    // ShowOnSeat may leave the person hidden; the piece is then not given anyone and the person is
    // not activated.
    if (!human.IsShown()) return;
    slot.item->SetUpHuman1(human.Object());
    human.Object().SetActive(GameManager::ins && GameManager::ins->areaType == rules_.area);
}

// Offers any shown piece in an unlocked area. Without catSeats the test answers false, so no piece
// counts as taken.
template <class AreaData>
std::optional<CatPositionInMap> FurnitureAreaController<AreaData>::PutCat() {
    if (IsAreaLocked(rules_.area) || !visualData) return std::nullopt;
    return AreaQueries::PutCat(SeatingSlots(), *visualData, [this](const VisualItem& visual) {
        return catSeats && catSeats->IsCatOnItem(visual);
    });
}

// For one named piece the test goes seat by seat, through the cat state, instead of rejecting the
// whole piece as soon as a cat is on it.
template <class AreaData>
std::optional<CatPositionInMap> FurnitureAreaController<AreaData>::PutCat(int itemType, int itemIndex) {
    if (!visualData) return std::nullopt;
    return AreaQueries::PutCat(SeatingSlots(), *visualData, itemType, itemIndex,
                               [this](const VisualItem& visual, const CatStatePosition& state) {
                                   return catSeats && catSeats->CheckHasCatInItem(visual, state);
                               });
}

template <class AreaData>
std::optional<VisitorPositionInMap> FurnitureAreaController<AreaData>::PutVisitor(int itemType, int itemIndex,
                                                                                  VisitorType type) {
    // The slot list is empty until Init has built it, so there is nothing to offer before then.
    if (itemInMaps.empty() || !visualData) return std::nullopt;
    return AreaQueries::PutVisitor(SeatingSlots(), *visualData, itemType, itemIndex, type);
}

// --- showing the area

template <class AreaData>
void FurnitureAreaController<AreaData>::HiddenMap() {
    Object().SetActive(false);
}

template <class AreaData>
void FurnitureAreaController<AreaData>::ShowMap() {
    Object().SetActive(true);
}

// --- slot helpers

template <class AreaData>
auto FurnitureAreaController<AreaData>::Data(int type) const -> const Config* {
    // A type number is used directly as an index, so the entries of data must stand in the order
    // of the type enum.
    if (!visualData || type < 0 || type >= static_cast<int>(visualData->data.size())) return nullptr;
    return &visualData->data[static_cast<size_t>(type)];
}

// Finds the bearing through putIndex, the anchor, and not through the slot's own index. Every slot
// of a wide piece therefore leads to the same footprint.
template <class AreaData>
const BearingPosition* FurnitureAreaController<AreaData>::OccupantBearing(const Slot& slot) const {
    const Config* data = Data(slot.type);
    if (!data) return nullptr;
    const auto q = data->PositionIndex(slot.putIndex);
    if (!q || *q >= static_cast<int>(data->bearings.size())) return nullptr;
    return &data->bearings[static_cast<size_t>(*q)];
}

// Accepts any integer, so callers can pass slot numbers straight from the configuration without
// checking their range.
template <class AreaData>
bool FurnitureAreaController<AreaData>::IsOccupied(int slot) const {
    return slot >= 0 && slot < static_cast<int>(itemInMaps.size()) &&
           AreaQueries::IsDrawn(itemInMaps[static_cast<size_t>(slot)]);
}

// Does no range check; Spawn calls it only after checking the variant against VariantCount.
template <class AreaData>
SpriteName FurnitureAreaController<AreaData>::IconOf(const Config& data, int itemIndex) const {
    return data.icons[static_cast<size_t>(itemIndex)];
}

// Sets rotation, position and sprite anew on each spawn, since the visual may have served another
// type before. Returns null only when the template yields no VisualItem; an unknown variant is
// logged and still spawned, with a default sprite.
template <class AreaData>
VisualItem* FurnitureAreaController<AreaData>::Spawn(const Config& data, int itemIndex, int p, int posId) {
    VisualItem* visual = Extension::Cast<VisualItem>(Extension::Spawn(item, parent));
    if (!visual) {
        LogError("the item template gives no VisualItem");
        return nullptr;
    }
    engine::GameObject& object = visual->Object();
    object.SetLocalRotation(0.0f);
    engine::Vec2 position = data.posCanPuts[static_cast<size_t>(p)];
    // A front item is lowered by its drop: a place at y = 3 with a drop of 0.5 ends at 2.5. A
    // placement without a layer is ignored and the item stays under parent.
    if (const auto front = FrontPlacementOf(data.type); front && front->layer) {
        object.SetParent(front->layer);
        object.SetLocalScale(1.0f);
        position.y -= front->drop;
    }
    object.SetLocalPosition(position);
    const bool known = itemIndex >= 0 && itemIndex < data.VariantCount();
    if (!known)
        LogError("type " + std::to_string(static_cast<int>(data.type)) + " has no variant " +
                 std::to_string(itemIndex));
    const SpriteName sprite = known ? IconOf(data, itemIndex) : SpriteName{};
    // The anchor's slot supplies the layer order, with 0 used when the map has no such slot.
    visual->OnSpawn(sprite, map.HasSlot(posId) ? map.mapPos[static_cast<size_t>(posId)].layerOrder : 0, posId);
    OnSpawned(data, itemIndex, *visual);
    return visual;
}

template <class AreaData>
void FurnitureAreaController<AreaData>::ClearOccupant(int s) {
    // A copy, because the type, variant and anchor are still needed while the slot is being
    // emptied. Callers check IsOccupied first, which also guarantees that s is in range.
    const Slot occupant = itemInMaps[static_cast<size_t>(s)];
    if (occupant.item) Extension::Hide(&occupant.item->Object());
    SetOwnedState(occupant.type, occupant.itemIndex, ItemState::Unlock);
    RemoveGuests(occupant.type, occupant.itemIndex);
    const BearingPosition* own = OccupantBearing(occupant);
    EmptyFootprint(own ? own->posConfigOnPuts : std::vector<int>{s});
}

// Without a saved map neither list is written, so run-time and saved slots cannot drift apart
// here.
template <class AreaData>
void FurnitureAreaController<AreaData>::WriteFootprint(const BearingPosition& bearing, int type, int itemIndex,
                                                       int posId, VisualItem* visual) {
    if (!savedMap_) return;
    catnook::PutFootprint(itemInMaps, *savedMap_, bearing.posConfigOnPuts, static_cast<ItemType>(type), itemIndex,
                          posId, visual);
}

template <class AreaData>
void FurnitureAreaController<AreaData>::EmptyFootprint(const std::vector<int>& footprint) {
    if (savedMap_) catnook::ClearFootprint(itemInMaps, *savedMap_, footprint);
}

template <class AreaData>
void FurnitureAreaController<AreaData>::SetOwnedState(int type, int itemIndex, ItemState state) {
    if (!GameManager::ins) return;
    // The ItemType{} value is only a tag that picks the area's OwnedItems overload at compile
    // time. Every record matching both type and variant is updated, and no match changes nothing.
    for (auto& owned : OwnedItems(*GameManager::ins, ItemType{}))
        if (static_cast<int>(owned.type) == type && owned.itemIndex == itemIndex) owned.state = state;
}

// Works on the game's records alone; the guests on screen are placed again separately, when the
// collected flags are replayed through guests.
template <class AreaData>
void FurnitureAreaController<AreaData>::RemoveGuests(int type, int itemIndex) {
    if (!GameManager::ins) return;
    GameManager::ins->RemoveWildCat(rules_.area, type, itemIndex);
    GameManager::ins->RemoveVisitor(rules_.area, type, itemIndex);
}

template <class AreaData>
void FurnitureAreaController<AreaData>::Log(const std::string& line) const {
    engine::Log::Info(std::string(rules_.name) + ": " + line);
}

template <class AreaData>
void FurnitureAreaController<AreaData>::LogError(const std::string& line) const {
    engine::Log::Error(std::string(rules_.name) + ": " + line);
}

// The member definitions live in this .cpp, so other source files can link only against the
// instantiations listed here. A further area needs its own line and an OwnedItems overload for its
// item type.
template class FurnitureAreaController<MainHomeData>;
template class FurnitureAreaController<GardenData>;
template class FurnitureAreaController<BedroomData>;
template class FurnitureAreaController<RooftopData>;

}  // namespace catnook
