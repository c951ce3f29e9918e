/*
 * Runs the bowls of the food floor: their figures, food, food bars and the taps that place, move
 * or swap them. The live list `bowls` and the saved items hold the same facts side by side, so a
 * change of food or placement has to reach both. SetUp comes before Init, which rebuilds the live
 * list from the save when the floor starts and again when it opens. SetFood fills a bowl;
 * CheckCatEatComplete and UpdateFoodStatus use the food up and end it through RemoveFood. A bowl
 * from the shop is only a preview until the actions left with UIEditMode run.
 */
#include "game/pets/FoodFloorController.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/areas/AreaContent.h"
#include "game/areas/HintItem.h"
#include "game/common/Extension.h"
#include "game/common/Poolers.h"
#include "game/common/Config.h"
#include "game/core/GameManager.h"
#include "game/pets/CatController.h"
#include "game/pets/VisitorController.h"
#include "game/ui/UIEditMode.h"
#include "game/world/TimeController.h"

namespace catnook {

namespace {
constexpr const char* kBackground = "foodfloor/background/background";
constexpr const char* kHintSprite = "lounge/markers/hint";
constexpr const char* kHintArrowSprite = "lounge/markers/hint_arrow";
constexpr int kBackgroundOrder = -100;
constexpr int kHintOrder = 40;  // in front of the bowls it stands for

// A missing UIEditMode counts as not editing.
bool IsOnEditMode() { return UIEditMode::ins && UIEditMode::ins->isOnEditMode; }
bool IsOnTutorial() { return GameManager::ins && GameManager::ins->IsOnTutorial; }

void AddPutComplete(std::function<void()> action) { if (UIEditMode::ins) UIEditMode::ins->onPutComplete.push_back(std::move(action)); }
void AddPutCancel(std::function<void()> action) { if (UIEditMode::ins) UIEditMode::ins->onPutCancel.push_back(std::move(action)); }
}  // namespace

// Keeps pointers to the bowl and food kinds, so both must outlive this controller. The map is
// copied instead, because the slots' hint markers belong to this floor.
void FoodFloorController::SetUp(const FoodFloorContent& content, const CatBowlData& bowlKinds,
                                const CatFoodData& foods) {
    bowlData = &bowlKinds;
    foodData = &foods;
    map = content.map;
    engine::World& world = GetWorld();
    engine::GameObject* background = world.CreateObject("Background", &Object());
    background->SetSortingOrder(kBackgroundOrder);
    if (!background->AddComponent<engine::SpriteRenderer>()->SetSprite(kBackground))
        engine::Log::Error(std::string("FoodFloorController: no sprite \"") + kBackground + "\"");
    parent = world.CreateObject("Bowls", &Object());
    uiContent = world.CreateObject("FoodStatus", &Object());
    engine::GameObject* hints = world.CreateObject("Hints", &Object());
    // Needs the map copied above: ShowHint and HiddenHint read each marker from this copy's
    // hintItem.
    HintItem::CreateForMap(map, world, hints, kHintSprite, kHintArrowSprite, kHintOrder);
}

// Publishes before Init, so that `ins` is already set while the bowl figures spawn.
void FoodFloorController::OnStart() {
    Publish();
    if (GameManager::ins) Init(GameManager::ins->FoodFloor());
    int placed = 0;
    for (const BowlInMap& bowl : bowls) placed += bowl.isHasBowl;
    engine::Log::Info("FoodFloorController started: " + std::to_string(bowls.size()) + " slots, " +
                      std::to_string(placed) + " bowls");
}

// Rebuilds every slot from the save. Pointers got from GetBowl before this call are no longer
// valid after it.
void FoodFloorController::Init(const PlayerFoodFloorData& data) {
    bowls.clear();
    Extension::ClearObj(item);
    Extension::ClearObj(foodStatus);
    if (static_cast<int>(data.items.size()) != map.Count())
        engine::Log::Error("FoodFloorController: the save has " + std::to_string(data.items.size()) +
                           " bowl slots, the food floor " + std::to_string(map.Count()));
    // Stops at the shorter of the two lists: a saved slot beyond the map has no position to stand
    // on.
    for (size_t slot = 0; slot < data.items.size() && static_cast<int>(slot) < map.Count(); ++slot) {
        const FoodInMapItem& saved = data.items[slot];
        BowlInMap bowl;
        bowl.putIndex = static_cast<int>(slot);
        // The indexes are tested only for a slot that claims a bowl, since those of an empty slot
        // are not used. They must pass before they index bowlData and mapPos below.
        if (saved.isHasBowl && (!IsBowlKind(saved.bowlIndex) || !map.HasSlot(saved.putIndex))) {
            engine::Log::Error("FoodFloorController: slot " + std::to_string(slot) + " holds bowl " +
                               std::to_string(saved.bowlIndex) + " at slot " + std::to_string(saved.putIndex) +
                               ", which do not exist; left empty");
        } else if (saved.isHasBowl) {
            // The values go by position, so their order must match BowlInMap. Both pointers start
            // null and are set once the figure and its bar exist.
            bowl = {true,           saved.isHasFood, saved.bowlIndex,     nullptr, saved.foodIndex,
                    saved.putIndex, saved.foodCount, saved.timeExistFood, nullptr};
        }
        // Empty slots are pushed too, which keeps a slot's number equal to its index in `bowls`.
        bowls.push_back(bowl);
        if (!bowl.isHasBowl) continue;
        // The figure links itself to its bar while it spawns, so the slot must exist first.
        const BowlInfo& kind = bowlData->data[static_cast<size_t>(saved.bowlIndex)];
        const Position& pos = map.mapPos[static_cast<size_t>(saved.putIndex)];
        auto* figure = Extension::Cast<BowlItem>(Poolers::ins->GetObject(item, pos.position, 0.0f, parent));
        bowls.back().item = figure;
        figure->OnSpawn(kind.icon, pos.layerOrder, saved, kind.catFoodType);
    }
    // Fills up after a short save: with 4 saved slots on a floor of 6, slots 4 and 5 are added
    // empty. Saved still returns null for those two.
    while (static_cast<int>(bowls.size()) < map.Count()) {
        BowlInMap empty;
        empty.putIndex = static_cast<int>(bowls.size());
        bowls.push_back(empty);
    }
}

// Logs and returns null outside the list, so the tap handlers can pass a slot straight in and test
// the result.
BowlInMap* FoodFloorController::GetBowl(int slot) {
    if (slot >= 0 && slot < static_cast<int>(bowls.size())) return &bowls[static_cast<size_t>(slot)];
    engine::Log::Error("FoodFloorController: no bowl slot " + std::to_string(slot));
    return nullptr;
}

// The saved twin of a live slot, or null without a GameManager or that slot in the save. Writing
// through the pointer changes the player's data in place.
FoodInMapItem* FoodFloorController::Saved(int slot) {
    if (GameManager::ins) {
        auto& items = GameManager::ins->FoodFloor().items;
        if (slot >= 0 && slot < static_cast<int>(items.size())) return &items[static_cast<size_t>(slot)];
    }
    engine::Log::Error("FoodFloorController: the save has no bowl slot " + std::to_string(slot));
    return nullptr;
}

bool FoodFloorController::IsBowlKind(int kind) const {
    return bowlData && kind >= 0 && kind < static_cast<int>(bowlData->data.size());
}

// Expects a slot that GetBowl accepted and a kind that IsBowlKind accepted; neither is tested
// here. It only makes the figure: the caller records it in `bowls` and the save.
BowlItem* FoodFloorController::SpawnBowl(int slot, int kind) {
    const BowlInfo& info = bowlData->data[static_cast<size_t>(kind)];
    const Position& pos = map.mapPos[static_cast<size_t>(slot)];
    auto* figure = Extension::Cast<BowlItem>(Poolers::ins->GetObject(item, pos.position, 0.0f, parent));
    figure->OnSpawn(info.icon, pos.layerOrder, info.catFoodType, slot, kind);
    return figure;
}

// Everything is tested before the first write, so the live slot and the save change together or
// not at all. Filling again resets the time and the portions; it does not add to them.
void FoodFloorController::SetFood(int slot, int food) {
    BowlInMap* bowl = GetBowl(slot);
    FoodInMapItem* saved = Saved(slot);
    if (!bowl || !saved) return;
    if (!bowl->isHasBowl || !bowl->item) {
        engine::Log::Error("FoodFloorController: no bowl on slot " + std::to_string(slot) + " to fill");
        return;
    }
    if (!foodData || food < 0 || food >= static_cast<int>(foodData->data.size())) {
        engine::Log::Error("FoodFloorController: no food kind " + std::to_string(food));
        return;
    }
    bowl->item->SetFood(food);
    bowl->isHasFood = saved->isHasFood = true;
    bowl->foodIndex = saved->foodIndex = food;
    // Set before SpawnFoodStatus, which reads timeExpired for the new bar.
    bowl->timeExpired = saved->timeExistFood = Config::BaseTimeFoodExist;
    bowl->foodCount = saved->foodCount = kFoodPortions;
    // A bowl filled again keeps one bar.
    if (bowl->status) Extension::Hide(bowl->status);
    SpawnFoodStatus(slot, *bowl->item);
}

void FoodFloorController::SpawnFoodStatus(int slot, BowlItem& bowl) {
    BowlInMap* live = GetBowl(slot);
    if (!live) return;
    const Position& pos = map.mapPos[static_cast<size_t>(slot)];
    auto* bar = Extension::Cast<UIFoodStatusItem>(
        Poolers::ins->GetObject(foodStatus, pos.position + kStatusOffset, 0.0f, uiContent));
    // In front of its own bowl and food, behind the cats of the row in front.
    bar->SetSortingOrder(pos.layerOrder + 2);
    bar->OnShow(Config::BaseTimeFoodExist, live->timeExpired);
    // The bar is linked twice: the figure gets it, and the slot keeps it so that UpdateFoodStatus
    // can refresh it and RemoveFood can hide it.
    bowl.SetStatus(bar);
    live->status = bar;
}

// Takes the food away but leaves the bowl standing. Only isHasFood tells that it is empty: the
// food kind stays as it was until SetFood writes it again. The slot must be valid, as it is not
// tested here.
void FoodFloorController::RemoveFood(int slot) {
    BowlInMap& bowl = bowls[static_cast<size_t>(slot)];
    bowl.isHasFood = false;
    if (FoodInMapItem* saved = Saved(slot)) saved->isHasFood = false;
    if (bowl.item) bowl.item->ClearFood();
    Extension::Hide(bowl.status);
    // Forgotten as well as hidden, because the bar is pooled and may next serve another slot.
    bowl.status = nullptr;
}

// Takes one portion off for a finished meal. With foodCount at 2, the first call leaves 1 and the
// food stays; the second reaches 0 and empties the bowl.
void FoodFloorController::CheckCatEatComplete(int slot) {
    BowlInMap* bowl = GetBowl(slot);
    FoodInMapItem* saved = Saved(slot);
    if (!bowl || !saved) return;
    --bowl->foodCount;
    --saved->foodCount;
    if (bowl->foodCount <= 0) RemoveFood(slot);
}

// Each call takes one unit of time off every filled bowl, so the pace is the caller's. Despite its
// name, timeExpired is the time left: at 2, this call shows 1 on the bar and the next one removes
// the food.
void FoodFloorController::UpdateFoodStatus() {
    for (int slot = 0; slot < static_cast<int>(bowls.size()); ++slot) {
        BowlInMap& bowl = bowls[static_cast<size_t>(slot)];
        if (!bowl.isHasBowl || !bowl.isHasFood) continue;
        --bowl.timeExpired;
        if (FoodInMapItem* saved = Saved(slot)) --saved->timeExistFood;
        if (bowl.timeExpired <= 0)
            RemoveFood(slot);
        else if (bowl.status)
            bowl.status->OnShow(Config::BaseTimeFoodExist, bowl.timeExpired);
    }
}

void FoodFloorController::SetColliders(bool on) {
    for (BowlInMap& bowl : bowls) {
        if (!bowl.isHasBowl || !bowl.item) continue;
        if (on)
            bowl.item->ShowCollider2D();
        else
            bowl.item->HiddenCollider2D();
    }
}

void FoodFloorController::ShowItem() {
    for (BowlInMap& bowl : bowls)
        if (bowl.isHasBowl && bowl.item) bowl.item->ShowInMap();
}

void FoodFloorController::HiddenItem() {
    for (BowlInMap& bowl : bowls)
        if (bowl.isHasBowl && bowl.item) bowl.item->HiddenInMap();
}

// Swaps the bowls for the markers. Whoever calls this must later call HiddenHint and ShowItem to
// get the bowls back.
void FoodFloorController::ShowHint() {
    HiddenItem();
    // The first run's bowl goes on slot 0 only: the other markers would take no tap.
    const bool firstBowl = IsOnTutorial();
    for (size_t slot = 0; slot < map.mapPos.size(); ++slot)
        if (!firstBowl || slot == 0) Extension::Show(map.mapPos[slot].hintItem);
}

void FoodFloorController::HiddenHint() {
    for (Position& pos : map.mapPos) Extension::Hide(pos.hintItem);
}

void FoodFloorController::OnOpenCollider2D() { SetColliders(true); }

// Starts a move. A filled bowl cannot be picked up, so a move has no food to carry. selectIndex
// keeps where the bowl came from and idItem its kind, both for SetVisualItem.
void FoodFloorController::OnSelectItem(int slot) {
    BowlInMap* bowl = GetBowl(slot);
    if (!bowl || !bowl->isHasBowl || bowl->isHasFood) return;
    SetColliders(false);
    selectIndex = slot;
    idItem = bowl->bowlIndex;
    ShowHint();
}

void FoodFloorController::OnCancelSelect(int) {
    SetColliders(true);
    HiddenHint();
    ShowItem();
}

// Takes the bowl off its slot, live and saved, but only in edit mode. The closing steps run either
// way and end the selection that OnSelectItem opened.
void FoodFloorController::OnMoveMineObject(int slot) {
    BowlInMap* bowl = GetBowl(slot);
    if (!bowl) return;
    idItem = bowl->bowlIndex;
    if (IsOnEditMode() && bowl->isHasBowl) {
        Extension::Hide(bowl->item);
        bowl->item = nullptr;
        bowl->isHasBowl = false;
        if (FoodInMapItem* saved = Saved(slot)) saved->isHasBowl = false;
    }
    SetColliders(true);
    HiddenHint();
    ShowItem();
}

// The kind is stored untested; SetVisualItemFromShop tests it once a slot is tapped.
void FoodFloorController::OnSelectItemFromShop(int, int itemIndex) {
    SetColliders(false);
    idItem = itemIndex;
    ShowHint();
}

void FoodFloorController::OnOpenMap() {
    // The slots are rebuilt before PutCatOnlyEating, which shows the eating cats at their bowls.
    if (GameManager::ins) Init(GameManager::ins->FoodFloor());
    if (TimeController::ins) TimeController::ins->SetUp();
    if (VisitorController::ins) VisitorController::ins->PutVisitor();
    if (CatController::ins) CatController::ins->PutCatOnlyEating();
}

// Shows the chosen bowl on the slot as a preview. The slot and the save change only in the
// put-complete actions; the put-cancel actions hide the preview and show the old bowl again. A
// bowl with food in it is not replaced.
void FoodFloorController::SetVisualItemFromShop(int slot) {
    BowlInMap* target = GetBowl(slot);
    if (!target) return;
    if (target->isHasBowl && target->isHasFood) {
        ShowItem();
        return;
    }
    // The tutorial shows where the first bowl goes.
    if (IsOnTutorial() && slot != 0) return;
    if (!IsBowlKind(idItem)) {
        engine::Log::Error("FoodFloorController: no bowl kind " + std::to_string(idItem) + " to place");
        return;
    }
    if (target->isHasBowl && target->item) {
        BowlItem* old = target->item;
        // Only the drawing is switched off, so a cancel can bring the same figure back; the slot
        // still holds it meanwhile.
        old->render->SetEnabled(false);
        // Must run before the new bowl's action added further down: this one clears isHasBowl and
        // that one sets it. In the other order the slot would end up empty.
        AddPutComplete([this, slot, old] {
            old->render->SetEnabled(true);
            Extension::Hide(old);
            bowls[static_cast<size_t>(slot)].isHasBowl = false;
            if (FoodInMapItem* saved = Saved(slot)) saved->isHasBowl = false;
        });
        AddPutCancel([old] { old->render->SetEnabled(true); });
    }
    bowlId = idItem;
    BowlItem* figure = SpawnBowl(slot, bowlId);
    AddPutCancel([figure] { Extension::Hide(figure); });
    // Captures the slot number and the kind by value: a reference into `bowls` would dangle after
    // Init, and bowlId changes with the next preview.
    AddPutComplete([this, slot, figure, kind = bowlId] {
        BowlInMap& bowl = bowls[static_cast<size_t>(slot)];
        bowl.item = figure;
        bowl.bowlIndex = kind;
        bowl.isHasBowl = true;
        bowl.putIndex = slot;
        if (FoodInMapItem* saved = Saved(slot)) {
            saved->bowlIndex = kind;
            saved->isHasBowl = true;
            saved->putIndex = slot;
        }
    });
    if (IsOnEditMode()) {
        SetColliders(true);
        // SetColliders goes through `bowls`, which does not hold the new figure until the put
        // completes, so its collider is switched on separately.
        figure->ShowCollider2D();
        if (UIEditMode::ins) UIEditMode::ins->OnCompletePut();
    }
    HiddenHint();
    ShowItem();
    // Sent once the preview stands, which outside edit mode can be before the put is completed.
    if (IsOnTutorial()) onEditBowlComplete.Invoke();
}

// Ends a move begun by OnSelectItem. In edit mode, a tap on another bowl swaps the two and a tap
// on an empty slot moves the bowl there. A tap on the bowl's own slot, or outside edit mode, only
// hides the markers and shows the bowls.
void FoodFloorController::SetVisualItem(int slot) {
    BowlInMap* target = GetBowl(slot);
    if (!target) return;
    if (target->isHasBowl && target->isHasFood) {
        ShowItem();
        return;
    }
    BowlInMap* source = GetBowl(selectIndex);
    if (IsOnEditMode() && source && source->isHasBowl && source->item && slot != selectIndex) {
        FoodInMapItem* savedTarget = Saved(slot);
        FoodInMapItem* savedSource = Saved(selectIndex);
        // Swaps the kinds, not the figures: with kind 2 on slot 1 and kind 0 on slot 3, both
        // figures stay put and trade icons, leaving kind 0 on slot 1 and kind 2 on slot 3.
        if (target->isHasBowl && target->item && IsBowlKind(target->bowlIndex) && IsBowlKind(source->bowlIndex)) {
            const int targetKind = target->bowlIndex;
            const int sourceKind = source->bowlIndex;
            target->item->OnChangeGraphic(bowlData->data[static_cast<size_t>(sourceKind)].icon, sourceKind);
            source->item->OnChangeGraphic(bowlData->data[static_cast<size_t>(targetKind)].icon, targetKind);
            target->bowlIndex = sourceKind;
            source->bowlIndex = targetKind;
            if (savedTarget) savedTarget->bowlIndex = sourceKind;
            if (savedSource) savedSource->bowlIndex = targetKind;
        } else if (!target->isHasBowl && IsBowlKind(idItem)) {
            // A move hides the old figure and spawns another, since SpawnBowl gives it the new
            // slot's position, layer order and number.
            Extension::Hide(source->item);
            source->item = nullptr;
            source->isHasBowl = false;
            if (savedSource) savedSource->isHasBowl = false;
            target->item = SpawnBowl(slot, idItem);
            target->isHasBowl = true;
            target->bowlIndex = idItem;
            target->putIndex = slot;
            if (savedTarget) {
                savedTarget->isHasBowl = true;
                savedTarget->bowlIndex = idItem;
                savedTarget->putIndex = slot;
            }
        }
        SetColliders(true);
        if (UIEditMode::ins) UIEditMode::ins->OnCompleteEdit();
    }
    HiddenHint();
    ShowItem();
}

// Only deactivates the object; the slots keep their state, and UpdateFoodStatus can go on counting
// while the floor is hidden.
void FoodFloorController::HiddenMap() { Object().SetActive(false); }

void FoodFloorController::ShowMap() { Object().SetActive(true); }

// Type 0 sets the player's floor and any other type the wall. No bowl or sprite changes here.
void FoodFloorController::OnPutFromMine(int renoType, int index) {
    if (!GameManager::ins) return;
    if (renoType != 0)
        GameManager::ins->PlayerCurWallIndex(index);
    else
        GameManager::ins->PlayerCurFloorIndex(index);
}

}  // namespace catnook
