/*
 * Adds two things to the shared furniture logic: a name board that carries the player's drawing,
 * and a floor pattern without a wall. Each override that can change the boards runs the base step
 * and then OnShowDrawBoard, which looks the first board up afresh and moves the drawing onto it.
 * Nothing here caches a board, so the slot list stays the one source of truth. The pattern
 * overrides only forward to AreaPatterns.
 */
#include "game/areas/RooftopController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/areas/AreaPatterns.h"
#include "game/areas/AreaQueries.h"
#include "game/areas/RooftopDrawMaskGo.h"
#include "game/core/GameManager.h"
#include "game/ui/UIEditMode.h"

namespace catnook {

namespace {

constexpr int kBoard = static_cast<int>(RooftopItemType::Ten);

}  // namespace

RooftopController::RooftopController()
    : FurnitureAreaController({.area = AreaType::Rooftop,
                               .name = "RooftopController",
                               .isLockHidingItems = true,
                               .isFlashOnMove = true,
                               .isPutCompleteOnSpawn = true}) {}

void RooftopController::OnStart() {
    Publish();
    itemInMaps.clear();
    engine::Log::Info("RooftopController started");
}

void RooftopController::OnOpenMap() {
    if (!GameManager::ins) {
        LogError("no game state to open the rooftop from");
        return;
    }
    OpenFrom(GameManager::ins->Rooftop(), &TutorialCheck::isTutRooftop);
}

// Name boards must stand in mainContent, because the drawing's object is a child of it and is
// placed from the board's local position.
std::optional<RooftopController::FrontPlacement> RooftopController::FrontPlacementOf(RooftopItemType type) const {
    if (type != RooftopItemType::DayLeo && type != RooftopItemType::Ten) return std::nullopt;
    return FrontPlacement{mainContent, 0.0f};
}

// --- the name board

const RooftopItemInMap* RooftopController::FirstBoard() const {
    for (const auto& slot : itemInMaps)
        if (slot.type == kBoard && AreaQueries::IsDrawn(slot)) return &slot;
    return nullptr;
}

std::vector<const VisualItem*> RooftopController::Boards() const {
    std::vector<const VisualItem*> boards;
    for (const auto& slot : itemInMaps)
        if (slot.type == kBoard && AreaQueries::IsDrawn(slot)) boards.push_back(slot.item);
    return boards;
}

// The list comparison catches a placement that removes or replaces a board as a side effect.
// placesBoard covers a placed board even if the list of visuals comes out the same. Both are read
// before the base call, which may change them.
void RooftopController::SetVisualItem(int posId) {
    const std::vector<const VisualItem*> before = Boards();
    const bool placesBoard = itemShowId == kBoard;
    FurnitureAreaController::SetVisualItem(posId);
    if (placesBoard || Boards() != before) OnShowDrawBoard(false);
}

// The callback runs after this method has returned, so placesBoard and before are captured by
// value; the boards are compared once more at that point.
void RooftopController::SetVisualItemFromShop(int posId) {
    const bool placesBoard = itemShowId == kBoard;
    const std::vector<const VisualItem*> before = Boards();
    FurnitureAreaController::SetVisualItemFromShop(posId);
    // Runs after the placement's own commit step, added just before.
    if (UIEditMode::ins) UIEditMode::ins->onPutComplete.push_back([this, placesBoard, before] {
        if (placesBoard || Boards() != before) OnShowDrawBoard(false);
    });
}

void RooftopController::OnMoveMineObject(int index) {
    // Read before the base call changes the slot. Only the type is tested, and ClearFootprint
    // leaves the type on an emptied slot, so this can be true without a board; OnShowDrawBoard
    // searches again either way.
    const bool takesBoard = index >= 0 && index < static_cast<int>(itemInMaps.size()) &&
                            itemInMaps[static_cast<size_t>(index)].type == kBoard;
    FurnitureAreaController::OnMoveMineObject(index);
    if (takesBoard) OnShowDrawBoard(false);
}

// The base call goes first, so that the board's collider ends up on whatever that call does to
// colliders.
void RooftopController::OnExitCollider2D() {
    FurnitureAreaController::OnExitCollider2D();
    if (const RooftopItemInMap* slot = FirstBoard()) slot->item->ShowColliderDraw();
}

// Without a board, index is 0 and both images stay untouched. The native sizes are set last
// because they follow from the sprites.
void RooftopController::OnShowDrawImage(engine::ui::Image& board, engine::ui::Image& mask, int& index) {
    index = 0;
    const RooftopItemInMap* slot = FirstBoard();
    if (!slot) return;
    if (slot->item->sr) board.SetSprite(slot->item->sr->Sprite());
    if (drawGo && slot->itemIndex >= 0 && slot->itemIndex < static_cast<int>(drawGo->items.size()))
        mask.SetSprite(drawGo->items[static_cast<size_t>(slot->itemIndex)].maskIcon);
    board.SetNativeSize();
    mask.SetNativeSize();
    index = slot->itemIndex;
}

// isHasChange makes SetUp read the picture file again; false only lays the loaded picture on the
// board anew. isCanEdit is shared state: while it is true, VisualItem's HideColliderTv and
// HideColliderDraw leave the collider on.
void RooftopController::OnShowDrawBoard(bool isHasChange) {
    engine::Log::Info("AAAAAAAAAAAAAAAAAAAAAAAAAAAA: " + std::string(isHasChange ? "True" : "False"));
    const RooftopItemInMap* slot = FirstBoard();
    GameManager* game = GameManager::ins;
    if (!slot) {
        if (game) game->isCanEdit = false;
        if (drawGo) drawGo->Object().SetActive(false);
        return;
    }
    if (game) game->isCanEdit = true;
    if (drawGo) drawGo->SetUp(slot->itemIndex, isHasChange, slot->item->Object());
    slot->item->ShowColliderDraw();
}

// --- floors

void RooftopController::GeneratePattern() { AreaPatterns::GeneratePattern(floor, nullptr); }

void RooftopController::OnChangeFloorWallOnEdit(int revoType, int index) {
    AreaPatterns::OnChangeFloorWallOnEdit(floor, nullptr, revoType, index);
}

void RooftopController::OnUnlockNewWallOrFloor(int type, int index) {
    AreaPatterns::OnUnlockNewWallOrFloor(AreaType::Rooftop, floor, nullptr, type, index);
}

void RooftopController::OnPutMineFloorOrWall(int type, int index) {
    AreaPatterns::OnPutMineFloorOrWall(floor, nullptr, type, index);
}

void RooftopController::OnCancelPutFloorOrWall(int type) { AreaPatterns::OnCancelPutFloorOrWall(floor, nullptr, type); }

void RooftopController::OnPutFromMine(int renoType, int index) {
    AreaPatterns::SetCurrent(AreaType::Rooftop, renoType, index);
}

}  // namespace catnook
