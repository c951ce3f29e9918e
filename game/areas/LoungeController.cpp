#include "game/areas/LoungeController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/areas/AreaHooks.h"
#include "game/areas/AreaQueries.h"
#include "game/areas/FloorPatternGenerate.h"
#include "game/areas/HintItem.h"
#include "game/areas/SlotFootprint.h"
#include "game/common/Extension.h"
#include "game/core/GameManager.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"

namespace catnook {

namespace {

constexpr int kLoSuoi = static_cast<int>(LoungeItemType::LoSuoi);
constexpr int kKeDeTiviTrenCao = static_cast<int>(LoungeItemType::KeDeTiviTrenCao);
constexpr int kTiVi = static_cast<int>(LoungeItemType::TiVi);

bool IsSpecialPosition(int posId) {
    return posId == LoungeController::kSpecialPosA || posId == LoungeController::kSpecialPosB;
}

bool Contains(const std::vector<int>& slots, int slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

void AddOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

bool IsSnowToday() {
    return GameManager::ins && GameManager::ins->IsSnowToday();
}

void SetRendererOn(VisualItem* visual, bool on) {
    if (visual && visual->sr) visual->sr->SetEnabled(on);
}

}  // namespace

LoungeController* LoungeController::ins = nullptr;

bool LoungeController::IsFrontItem(LoungeItemType type) {
    return type == LoungeItemType::Cua || type == LoungeItemType::ThamCua;
}

LoungeController::~LoungeController() {
    if (ins == this) ins = nullptr;
}

Prefab LoungeController::TvLoveTemplate() {
    return Prefab::Of<PoolItem>("TvLove", [](engine::GameObject& object, PoolItem&) {
        object.AddComponent<engine::SpriteRenderer>()->SetSprite(kTvLoveSprite);
    });
}

void LoungeController::OnStart(PlayerMapData& savedMap) {
    ins = this;
    Init(savedMap);
    const auto placed = std::count_if(itemInMaps.begin(), itemInMaps.end(),
                                      [](const ItemInMap& slot) { return AreaQueries::IsDrawn(slot); });
    engine::Log::Info("LoungeController started: " + std::to_string(itemInMaps.size()) + " slots, " +
                      std::to_string(placed) + " filled");
}

// --- building the slots

std::string LoungeController::Misfit(const LoungeMapItem& saved, int k, bool& itemFault) const {
    itemFault = true;
    const LoungeData* data = Data(static_cast<int>(saved.type));
    if (!data) return "unknown item type " + std::to_string(static_cast<int>(saved.type));
    if (saved.itemIndex < 0 || saved.itemIndex >= data->VariantCount())
        return "type " + std::to_string(static_cast<int>(saved.type)) + " has no variant " +
               std::to_string(saved.itemIndex);
    const auto p = data->PositionIndex(saved.putIndex);
    if (!p || *p >= static_cast<int>(data->bearings.size()) || *p >= static_cast<int>(data->posCanPuts.size()) ||
        !map.HasSlot(saved.putIndex))
        return "anchor " + std::to_string(saved.putIndex) + " is not a position of type " +
               std::to_string(static_cast<int>(saved.type));
    itemFault = false;
    if (!Contains(data->bearings[static_cast<size_t>(*p)].posConfigOnPuts, k))
        return "the slot is not in the footprint of its anchor " + std::to_string(saved.putIndex);
    return {};
}

void LoungeController::Init(PlayerMapData& savedMap) {
    savedMap_ = &savedMap;
    Extension::ClearObj(item);
    GeneratePattern();
    ChangeOnSnow();

    itemInMaps.clear();
    if (!visualData) {
        engine::Log::Error("LoungeController: no item types to build the lounge from");
        return;
    }
    if (savedMap.items.size() != static_cast<size_t>(map.Count()))
        engine::Log::Error("Lounge map: the save has " + std::to_string(savedMap.items.size()) +
                           " slots, the lounge " + std::to_string(map.Count()));

    for (size_t k = 0; k < savedMap.items.size(); ++k) {
        const LoungeMapItem saved = savedMap.items[k];
        itemInMaps.push_back(ItemInMap::FromSaved(saved));
        if (!saved.isHasItem) continue;
        const int slot = static_cast<int>(k);
        bool itemFault = false;
        if (const std::string why = Misfit(saved, slot, itemFault); !why.empty()) {
            // Nothing is lost: the slot empties and an item that cannot stand anywhere goes to storage.
            engine::Log::Error("Lounge map: slot " + std::to_string(k) + " cannot be shown (" + why + "): " +
                               (itemFault ? "its item goes back to storage" : "the slot is emptied"));
            itemInMaps[k].isHasItem = false;
            savedMap.items[k].isHasItem = false;
            if (itemFault) SetOwnedState(static_cast<int>(saved.type), saved.itemIndex, ItemState::Unlock);
            continue;
        }
        const LoungeData& data = *Data(static_cast<int>(saved.type));
        const int p = *data.PositionIndex(saved.putIndex);
        const BearingPosition& bearing = data.bearings[static_cast<size_t>(p)];
        // A footprint repeats its item on every slot, so it is spawned once per
        // slot: the earlier copies are hidden here and their slots relinked
        // below. Another item in the cleared set stays: it was placed later by
        // a position that did not clear this one.
        for (int c : bearing.posIds) {
            if (c < 0 || c >= slot || !IsOccupied(c)) continue;
            if (!itemInMaps[static_cast<size_t>(c)].SameItemAs(itemInMaps[k])) continue;
            Extension::Hide(&itemInMaps[static_cast<size_t>(c)].item->Object());
            itemInMaps[static_cast<size_t>(c)].isHasItem = false;
        }
        VisualItem* visual = Spawn(data, saved.itemIndex, p, saved.putIndex);
        for (int c : bearing.posConfigOnPuts) {
            if (c < 0 || c > slot) continue;
            itemInMaps[static_cast<size_t>(c)] = {true, static_cast<int>(data.type), saved.itemIndex, saved.putIndex,
                                                  visual};
        }
    }
}

// --- moving and placing

void LoungeController::SetVisualItem(int posId) {
    const LoungeData* data = Data(itemShowId);
    if (!data || data->posIds.empty() || !map.HasSlot(posId) || !savedMap_) {
        engine::Log::Error("LoungeController: type " + std::to_string(itemShowId) + " cannot be moved to slot " +
                           std::to_string(posId));
        return;
    }
    OccupantFlags flags;
    if (UIEditMode::isOnEditMode && selectIndex >= 0 && selectIndex < static_cast<int>(itemInMaps.size())) {
        const ItemInMap moved = itemInMaps[static_cast<size_t>(selectIndex)];
        if (const auto p0 = data->PositionIndex(selectIndex); p0 && *p0 < static_cast<int>(data->bearings.size())) {
            for (int c : data->bearings[static_cast<size_t>(*p0)].posConfigOnPuts) {
                if (!IsOccupied(c)) continue;
                VisualItem* old = itemInMaps[static_cast<size_t>(c)].item;
                flags.Add(*old);
                Extension::Hide(&old->Object());
                EmptyFootprint({c});
            }
        }
        // The item stays placed (Equipped); its guests do not follow it.
        RemoveGuests(moved.type, moved.itemIndex);
    }

    // posIds has no repeats: the last match is the only one.
    const int p = data->PositionIndex(posId).value_or(0);
    if (p >= static_cast<int>(data->bearings.size()) || p >= static_cast<int>(data->posCanPuts.size())) {
        engine::Log::Error("LoungeController: type " + std::to_string(itemShowId) + " has no position " +
                           std::to_string(p));
        return;
    }
    const BearingPosition& bearing = data->bearings[static_cast<size_t>(p)];
    if (!IsSpecialPosition(posId)) {
        for (int c : bearing.posIds) {
            if (!IsOccupied(c)) continue;
            flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
            ClearOccupant(c);
        }
    } else {
        for (int c : data->bearings[0].posIds) {
            if (!IsOccupied(c)) continue;
            const ItemInMap occupant = itemInMaps[static_cast<size_t>(c)];
            flags.Add(*occupant.item);
            if (c == kSlotCleared || occupant.type == kLoSuoi)
                ClearOccupant(c);
            else
                RemoveGuests(occupant.type, occupant.itemIndex);
        }
    }
    // The new item never covers one it did not clear.
    for (int c : bearing.posConfigOnPuts) {
        if (!IsOccupied(c)) continue;
        flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
        ClearOccupant(c);
    }

    VisualItem* visual = Spawn(*data, idItem, p, posId);
    WriteFootprint(bearing, static_cast<int>(data->type), idItem, posId, visual);

    if (UIEditMode::isOnEditMode) {
        OnOpenCollider2D();
        if (UIEditMode::ins) UIEditMode::ins->OnCompleteEdit();
    }
    HiddenHint();
    ShowItem();
    flags.Replace();
}

void LoungeController::SetVisualItemFromShop(int posId) {
    const LoungeData* data = Data(itemShowId);
    if (!data || data->posIds.empty() || !map.HasSlot(posId) || !savedMap_) {
        engine::Log::Error("LoungeController: type " + std::to_string(itemShowId) + " cannot be placed on slot " +
                           std::to_string(posId));
        return;
    }
    const int p = data->PositionIndex(posId).value_or(0);
    if (p >= static_cast<int>(data->bearings.size()) || p >= static_cast<int>(data->posCanPuts.size())) {
        engine::Log::Error("LoungeController: type " + std::to_string(itemShowId) + " has no position " +
                           std::to_string(p));
        return;
    }
    const BearingPosition bearing = data->bearings[static_cast<size_t>(p)];
    OccupantFlags flags;
    std::vector<const VisualItem*> displaced;

    // The occupant turns invisible but keeps its slots until the player confirms.
    const auto displace = [&](int c, bool removeGuests) {
        const ItemInMap occupant = itemInMaps[static_cast<size_t>(c)];
        VisualItem* visual = occupant.item;
        if (std::find(displaced.begin(), displaced.end(), visual) != displaced.end()) return;
        displaced.push_back(visual);
        SetRendererOn(visual, false);
        const BearingPosition* own = OccupantBearing(occupant);
        const std::vector<int> footprint = own ? own->posConfigOnPuts : std::vector<int>{c};
        UIEditMode::onPutComplete.push_back([this, visual, occupant, footprint, removeGuests] {
            SetRendererOn(visual, true);
            Extension::Hide(&visual->Object());
            SetOwnedState(occupant.type, occupant.itemIndex, ItemState::Unlock);
            if (removeGuests) RemoveGuests(occupant.type, occupant.itemIndex);
            EmptyFootprint(footprint);
        });
        UIEditMode::onPutCancel.push_back([visual] { SetRendererOn(visual, true); });
    };

    if (!IsSpecialPosition(posId)) {
        for (int c : bearing.posIds) {
            if (!IsOccupied(c)) continue;
            flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
            displace(c, true);
        }
    } else {
        for (int c : data->bearings[0].posIds) {
            if (!IsOccupied(c)) continue;
            const int type = itemInMaps[static_cast<size_t>(c)].type;
            flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
            if (c == kSlotCleared)
                displace(c, true);
            else if (type == kLoSuoi || type == kKeDeTiviTrenCao)
                displace(c, false);
        }
    }
    // The new item never covers one it did not clear.
    for (int c : bearing.posConfigOnPuts) {
        if (!IsOccupied(c)) continue;
        flags.Add(*itemInMaps[static_cast<size_t>(c)].item);
        displace(c, true);
    }

    VisualItem* visual = Spawn(*data, idItem, p, posId);
    UIEditMode::onPutCancel.push_back([visual] { Extension::Hide(&visual->Object()); });
    UIEditMode::onPutComplete.push_back(
        [this, bearing, type = static_cast<int>(data->type), itemIndex = idItem, posId, visual, flags] {
            WriteFootprint(bearing, type, itemIndex, posId, visual);
            if (UIEditMode::isOnEditMode && UIEditMode::ins) UIEditMode::ins->OnCompletePut();
            flags.Replace();
        });

    HiddenHint();
    ShowItem();
    if (GameManager::ins && GameManager::ins->IsOnTutorial && AreaHooks::ins.editComplete)
        AreaHooks::ins.editComplete();
}

void LoungeController::OnMoveMineObject(int index) {
    if (index < 0 || index >= static_cast<int>(itemInMaps.size())) {
        engine::Log::Error("LoungeController: no slot " + std::to_string(index) + " to take an item from");
        return;
    }
    const ItemInMap slot = itemInMaps[static_cast<size_t>(index)];
    itemShowId = slot.type;
    idItem = slot.itemIndex;
    OccupantFlags flags;
    if (UIEditMode::isOnEditMode && IsOccupied(index)) {
        flags.Add(*slot.item);
        engine::Log::Info(std::string("OnMoveMineObject: isHasHuman1 ") + (slot.item->isHasHuman1 ? "true" : "false"));
        Extension::Hide(&slot.item->Object());
        SetOwnedState(itemShowId, idItem, ItemState::Unlock);
        RemoveGuests(itemShowId, idItem);
        const LoungeData* data = Data(itemShowId);
        const auto p = data ? data->PositionIndex(index) : std::nullopt;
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
    flags.Replace();
}

// --- selection and hints

void LoungeController::OnSelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(itemInMaps.size())) {
        engine::Log::Error("LoungeController: no slot " + std::to_string(index) + " to select");
        return;
    }
    for (auto& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot)) slot.item->HiddenCollider2D();
    selectIndex = index;
    idItem = itemInMaps[static_cast<size_t>(index)].itemIndex;
    ShowHint(itemInMaps[static_cast<size_t>(index)].type);
}

void LoungeController::OnSelectItemFromShop(int itemType, int itemIndex) {
    for (auto& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot)) slot.item->HiddenCollider2D();
    idItem = itemIndex;
    ShowHint(itemType);
}

void LoungeController::ShowHint(int type) {
    itemShowId = type;
    if (const LoungeData* data = Data(type))
        ShowHint(data->posIds);
    else
        engine::Log::Error("LoungeController: no item type " + std::to_string(type) + " to show the places of");
}

void LoungeController::ShowHint(const std::vector<int>& ids) {
    HiddenHint();
    for (int id : ids) {
        if (!map.HasSlot(id)) continue;
        if (HintItem* hint = map.mapPos[static_cast<size_t>(id)].hintItem) Extension::Show(&hint->Object());
        if (IsOccupied(id)) itemInMaps[static_cast<size_t>(id)].item->HiddenInMap();
    }
}

void LoungeController::HiddenHint() {
    for (const Position& pos : map.mapPos)
        if (pos.hintItem) Extension::Hide(&pos.hintItem->Object());
}

void LoungeController::ShowItem() {
    for (auto& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot)) slot.item->ShowInMap();
}

void LoungeController::OnCancelSelect(int) {
    OnOpenCollider2D();
    HiddenHint();
    ShowItem();
}

void LoungeController::OnOpenCollider2D() {
    for (auto& slot : itemInMaps)
        if (AreaQueries::IsDrawn(slot)) slot.item->ShowCollider2D();
}

void LoungeController::OnExitCollider2D() {
    for (auto& slot : itemInMaps) {
        if (!AreaQueries::IsDrawn(slot)) continue;
        slot.item->HiddenCollider2D();
        slot.item->ShowInMap();
    }
}

void LoungeController::OnCancelPutItemFromShop(int, int) {}

// --- opening, weather and the television

void LoungeController::OnOpenMap() {
    if (!GameManager::ins) {
        engine::Log::Error("LoungeController: no game state to open the lounge from");
        return;
    }
    Init(GameManager::ins->Map());
    const AreaHooks& hooks = AreaHooks::ins;
    if (hooks.timeSetUp) hooks.timeSetUp();
    if (hooks.putVisitor) hooks.putVisitor();
    if (hooks.putCat) hooks.putCat();
    if (hooks.updatePositionWithCache) hooks.updatePositionWithCache();
    UpdateTelevision();
}

void LoungeController::ChangeOnSnow() {
    if (IsSnowToday()) {
        Extension::Show(snow);
        return;
    }
    Extension::Hide(snow);
    const GameManager* game = GameManager::ins;
    const bool rainy = game && !game->Weathers().empty() && game->Weathers()[0] == WeatherType::Rainy;
    if (rainy)
        Extension::Show(heavy);
    else
        Extension::Hide(heavy);
}

void LoungeController::UpdateTelevision() {
    const GameManager* game = GameManager::ins;
    if (!game || game->areaType != AreaType::Main) return;
    UpdateTv(!game->IsGotRewardTv(), AreaHooks::Ask(AreaHooks::ins.checkOnSofa));
}

void LoungeController::UpdateTv(bool isCanGetLove, bool isShowTv) {
    const auto tv = std::find_if(itemInMaps.begin(), itemInMaps.end(),
                                 [](const ItemInMap& slot) { return slot.type == kTiVi; });
    Extension::ClearObj(tvLove);
    if (tv == itemInMaps.end() || !AreaQueries::IsDrawn(*tv)) return;
    VisualItem& visual = *tv->item;
    if (visual.sr) visual.sr->SetSprite(televisions[isShowTv ? 1 : 0]);
    if (!isCanGetLove) {
        visual.AutoFillingCollider();
        return;
    }
    if (PoolItem* heart = Extension::Spawn(tvLove, mainContent ? mainContent : parent)) {
        engine::GameObject& object = heart->Object();
        object.SetPosition(visual.Object().Position() + engine::Vec2{0.0f, kTvLoveHeight});
        object.SetSortingOrder(visual.Object().SortingOrder() + 1);
    }
    if (visual.sr) visual.sr->SetSprite(televisions[2]);
    visual.AutoFillingCollider();
    if (AreaHooks::ins.setCanEdit) AreaHooks::ins.setCanEdit(true);
    visual.ShowColliderTv();
}

// --- seats

bool LoungeController::CheckHasItem(int itemType) { return AreaQueries::CheckHasItem(itemInMaps, itemType); }

std::optional<int> LoungeController::PutHumanPosition(HumanItem& human, int itemType, bool isMain) {
    const ItemInMap* slot = AreaQueries::FirstOfType(itemInMaps, itemType);
    if (!slot) return std::nullopt;
    SeatHuman(human, *slot, isMain);
    return slot->itemIndex;
}

void LoungeController::PutHumanPosition(HumanItem& human, int itemType, int itemIndex, bool isMain) {
    if (const ItemInMap* slot = AreaQueries::FirstOfItem(itemInMaps, itemType, itemIndex))
        SeatHuman(human, *slot, isMain);
}

void LoungeController::SeatHuman(HumanItem& human, const ItemInMap& slot, bool isMain) {
    const LoungeData* data = Data(slot.type);
    if (!data || slot.itemIndex < 0 || slot.itemIndex >= static_cast<int>(data->humans.size())) {
        engine::Log::Error("LoungeController: type " + std::to_string(slot.type) + " variant " +
                           std::to_string(slot.itemIndex) + " has no seats for people");
        return;
    }
    HumanSeat seat;
    seat.item = slot.item;
    seat.seat = data->humans[static_cast<size_t>(slot.itemIndex)].GetHuman(isMain);
    seat.sortingOrder = slot.item->Object().SortingOrder() + 2 * seat.seat.orderOverBaseLayer;
    seat.isWinter = IsSnowToday();
    seat.characterIndex = isMain ? 0 : 1;
    seat.isActive = GameManager::ins && GameManager::ins->areaType == AreaType::Main;
    if (AreaHooks::ins.seatHuman) AreaHooks::ins.seatHuman(human, seat);
}

std::optional<CatPositionInMap> LoungeController::PutCat() {
    const GameManager* game = GameManager::ins;
    const auto main = static_cast<size_t>(AreaType::Main);
    if (!game || game->Areas().size() <= main || game->Areas()[main].state == AreaState::Lock || !visualData)
        return std::nullopt;
    return AreaQueries::PutCat(itemInMaps, *visualData, AreaHooks::ins.isCatOnItem);
}

std::optional<CatPositionInMap> LoungeController::PutCat(int itemType, int itemIndex) {
    if (!visualData) return std::nullopt;
    return AreaQueries::PutCat(itemInMaps, *visualData, itemType, itemIndex, AreaHooks::ins.checkHasCatInItem);
}

std::optional<VisitorPositionInMap> LoungeController::PutVisitor(int itemType, int itemIndex, VisitorType type) {
    if (itemInMaps.empty() || !visualData) return std::nullopt;
    return AreaQueries::PutVisitor(itemInMaps, *visualData, itemType, itemIndex, type);
}

// --- showing the area

void LoungeController::HiddenMap() { Object().SetActive(false); }
void LoungeController::ShowMap() { Object().SetActive(true); }

// --- floors and walls

void LoungeController::GeneratePattern() {
    if (floor) floor->GeneratePattern();
    if (wall) wall->GeneratePattern();
}

void LoungeController::OnChangeFloorWallOnEdit(int revoType, int index) {
    if (FloorPatternGenerate* surface = revoType != 0 ? wall : floor) surface->GeneratePattern(index);
}

void LoungeController::OnUnlockNewWallOrFloor(int type, int index) {
    if (!GameManager::ins) return;
    GameManager& game = *GameManager::ins;
    if (type != 0) {
        game.PlayerCurWallIndex(index);
        AddOnce(game.PlayerUnlockWalls(), index);
        if (wall) wall->GeneratePattern();
    } else {
        game.PlayerCurFloorIndex(index);
        AddOnce(game.PlayerUnlockFloors(), index);
        if (floor) floor->GeneratePattern();
    }
}

void LoungeController::OnPutMineFloorOrWall(int type, int index) {
    if (!GameManager::ins) return;
    GameManager& game = *GameManager::ins;
    AddOnce(type != 0 ? game.PlayerUnlockWalls() : game.PlayerUnlockFloors(), index);
    OnCancelPutFloorOrWall(type);
}

void LoungeController::OnCancelPutFloorOrWall(int type) {
    if (FloorPatternGenerate* surface = type != 0 ? wall : floor) surface->GeneratePattern();
}

void LoungeController::OnPutFromMine(int renoType, int index) {
    if (!GameManager::ins) return;
    if (renoType != 0)
        GameManager::ins->PlayerCurWallIndex(index);
    else
        GameManager::ins->PlayerCurFloorIndex(index);
}

// --- slot helpers

const LoungeData* LoungeController::Data(int type) const {
    if (!visualData || type < 0 || type >= static_cast<int>(visualData->data.size())) return nullptr;
    return &visualData->data[static_cast<size_t>(type)];
}

const BearingPosition* LoungeController::OccupantBearing(const ItemInMap& slot) const {
    const LoungeData* data = Data(slot.type);
    if (!data) return nullptr;
    const auto q = data->PositionIndex(slot.putIndex);
    if (!q || *q >= static_cast<int>(data->bearings.size())) return nullptr;
    return &data->bearings[static_cast<size_t>(*q)];
}

bool LoungeController::IsOccupied(int slot) const {
    return slot >= 0 && slot < static_cast<int>(itemInMaps.size()) &&
           AreaQueries::IsDrawn(itemInMaps[static_cast<size_t>(slot)]);
}

VisualItem* LoungeController::Spawn(const LoungeData& data, int itemIndex, int p, int posId) {
    VisualItem* visual = Extension::Cast<VisualItem>(Extension::Spawn(item, parent));
    if (!visual) {
        engine::Log::Error("LoungeController: the item template gives no VisualItem");
        return nullptr;
    }
    engine::GameObject& object = visual->Object();
    object.SetLocalRotation(0.0f);
    engine::Vec2 position = data.posCanPuts[static_cast<size_t>(p)];
    if (IsFrontItem(data.type) && mainContent) {
        object.SetParent(mainContent);
        object.SetLocalScale(1.0f);
        position.y -= kFrontItemDrop;
    }
    object.SetLocalPosition(position);
    const bool known = itemIndex >= 0 && itemIndex < data.VariantCount();
    if (!known)
        engine::Log::Error("LoungeController: type " + std::to_string(static_cast<int>(data.type)) +
                           " has no variant " + std::to_string(itemIndex));
    const SpriteName sprite = known ? data.icons[static_cast<size_t>(itemIndex)] : SpriteName{};
    visual->OnSpawn(sprite, map.HasSlot(posId) ? map.mapPos[static_cast<size_t>(posId)].layerOrder : 0, posId);
    return visual;
}

void LoungeController::ClearOccupant(int s) {
    const ItemInMap occupant = itemInMaps[static_cast<size_t>(s)];
    if (occupant.item) Extension::Hide(&occupant.item->Object());
    SetOwnedState(occupant.type, occupant.itemIndex, ItemState::Unlock);
    RemoveGuests(occupant.type, occupant.itemIndex);
    const BearingPosition* own = OccupantBearing(occupant);
    EmptyFootprint(own ? own->posConfigOnPuts : std::vector<int>{s});
}

void LoungeController::WriteFootprint(const BearingPosition& bearing, int type, int itemIndex, int posId,
                                      VisualItem* visual) {
    if (!savedMap_) return;
    catnook::PutFootprint(itemInMaps, *savedMap_, bearing.posConfigOnPuts, static_cast<LoungeItemType>(type),
                          itemIndex, posId, visual);
}

void LoungeController::EmptyFootprint(const std::vector<int>& footprint) {
    if (savedMap_) catnook::ClearFootprint(itemInMaps, *savedMap_, footprint);
}

void LoungeController::SetOwnedState(int type, int itemIndex, ItemState state) {
    if (!GameManager::ins) return;
    for (auto& owned : GameManager::ins->LoungeItems())
        if (static_cast<int>(owned.type) == type && owned.itemIndex == itemIndex) owned.state = state;
}

void LoungeController::RemoveGuests(int type, int itemIndex) {
    if (!GameManager::ins) return;
    GameManager::ins->RemoveWildCat(AreaType::Main, type, itemIndex);
    GameManager::ins->RemoveVisitor(AreaType::Main, type, itemIndex);
}

void LoungeController::OccupantFlags::Add(const VisualItem& visual) {
    visitor = visitor || visual.isHasVisitor;
    cat = cat || visual.isHasCat;
    people = people || visual.isHasHuman1 || visual.isHasHuman2;
}

void LoungeController::OccupantFlags::Replace() const {
    const AreaHooks& hooks = AreaHooks::ins;
    if (visitor && hooks.putVisitor) hooks.putVisitor();
    if (cat && hooks.putCat) hooks.putCat();
    if (people && hooks.updatePosition) hooks.updatePosition();
}

}  // namespace catnook
