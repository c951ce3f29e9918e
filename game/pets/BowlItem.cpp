/*
 * Shows one bowl on the food floor, with the food as a second sprite on a child object, and
 * answers taps on it. One OnSpawn places a bowl by its kind and slot, the other restores one from
 * saved data, and both go through Show for the sprite, sorting, collider and entry animation.
 * SetFood and ClearFood switch the food layer together with isHasFood, which later decides whether
 * the bowl may be moved. Food pictures and positions are looked up through FoodFloorController.
 */
#include "game/pets/BowlItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/areas/SpriteBox.h"
#include "game/core/GameManager.h"
#include "game/core/IController.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/UICatFoodPopup.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"

namespace catnook {

Prefab BowlItem::Template() {
    return Prefab::Of<BowlItem>(kObjectName, [](engine::GameObject& object, BowlItem& bowl) {
        object.SetTag("Item");
        bowl.render = object.AddComponent<engine::SpriteRenderer>();
        bowl.col = object.AddComponent<engine::BoxCollider>();
        // A child of the bowl, so it moves and scales with it; it stays hidden until SetFood gives
        // it a picture.
        engine::GameObject* food = object.GetWorld().CreateObject("Food", &object);
        bowl.food = food->AddComponent<engine::SpriteRenderer>();
        food->SetActive(false);
    });
}

void BowlItem::OnSpawn(std::string_view sprite, int orderLayer, CatFoodType foodType, int slot, int kind) {
    indexOfBowl = kind;
    indexOfMap = slot;
    catFoodType = foodType;
    Show(sprite, orderLayer);
}

void BowlItem::OnSpawn(std::string_view sprite, int orderLayer, const FoodInMapItem& data, CatFoodType foodType) {
    indexOfBowl = data.bowlIndex;
    indexOfMap = data.putIndex;
    catFoodType = foodType;
    // Comes before SetFood, which copies the alpha that Show sets. The indices above come earlier
    // still, because SetFood looks up the food's position by indexOfBowl.
    Show(sprite, orderLayer);
    if (!data.isHasFood) return;
    SetFood(data.foodIndex);
    if (FoodFloorController::ins) FoodFloorController::ins->SpawnFoodStatus(indexOfMap, *this);
}

void BowlItem::Show(std::string_view sprite, int orderLayer) {
    // A missing sprite is logged and the rest of the setup still runs, so the slot keeps a bowl
    // that can be tapped.
    if (!render->SetSprite(sprite))
        engine::Log::Error("BowlItem: no sprite \"" + std::string(sprite) + "\" for slot " + std::to_string(indexOfMap));
    render->SetEnabled(true);
    Object().SetSortingOrder(orderLayer);
    // One layer above the bowl, so the food is drawn over it.
    food->Object().SetSortingOrder(orderLayer + 1);
    food->Object().SetActive(isHasFood);
    SetAlpha(1.0f);
    FitBoxToSprite(*col, *render);
    ShowCollider2D();

    Object().SetLocalScale(0.0f);
    // A sequence still running from an earlier spawn would fight the new one over the scale. The
    // new one grows the bowl from 0 to 1.1 in 0.2 seconds and settles at 1.0 in another 0.05.
    tween.Kill();
    auto& tweens = GetWorld().Tweens();
    tween = tweens.NewSequence()
                .Append(tweens.Scale(&Object(), 1.1f, 0.2f))
                .Append(tweens.Scale(&Object(), 1.0f, 0.05f));
}

void BowlItem::OnChangeGraphic(std::string_view sprite, int kind) {
    indexOfBowl = kind;
    if (!render->SetSprite(sprite))
        engine::Log::Error("BowlItem: no sprite \"" + std::string(sprite) + "\" for slot " + std::to_string(indexOfMap));
    // The new picture may differ in size, so the tap area is fitted again.
    FitBoxToSprite(*col, *render);
}

void BowlItem::SetFood(int foodKind) {
    const FoodFloorController* floor = FoodFloorController::ins;
    if (!floor || !floor->foodData || !floor->bowlData) return;
    const auto& foods = floor->foodData->data;
    const auto& bowls = floor->bowlData->data;
    // Both kinds index into the content lists below; a bad one is logged and the bowl stays as it
    // was.
    if (foodKind < 0 || foodKind >= static_cast<int>(foods.size()) || indexOfBowl < 0 ||
        indexOfBowl >= static_cast<int>(bowls.size())) {
        engine::Log::Error("BowlItem: no food " + std::to_string(foodKind) + " for bowl " + std::to_string(indexOfBowl));
        return;
    }
    const std::string& sprite = foods[static_cast<size_t>(foodKind)].icons[static_cast<size_t>(catFoodType)];
    if (!food->SetSprite(sprite)) engine::Log::Error("BowlItem: no sprite \"" + sprite + "\"");
    food->Object().SetLocalPosition(bowls[static_cast<size_t>(indexOfBowl)].foodPosition);
    // Food added while the bowl is faded by HiddenInMap starts just as faded.
    food->SetAlpha(render->Alpha());
    food->Object().SetActive(true);
    isHasFood = true;
    foodIndex = foodKind;
}

void BowlItem::ClearFood() {
    isHasFood = false;
    food->Object().SetActive(false);
    // Just forgets the status item; nothing is destroyed here.
    statusItem = nullptr;
}

void BowlItem::ShowInMap() { SetAlpha(1.0f); }

void BowlItem::HiddenInMap() { SetAlpha(kHiddenAlpha); }

void BowlItem::SetAlpha(float alpha) {
    render->SetAlpha(alpha);
    food->SetAlpha(alpha);
}

void BowlItem::ShowCollider2D() { col->SetEnabled(true); }

void BowlItem::HiddenCollider2D() { col->SetEnabled(false); }

void BowlItem::OnClick() {
    // True in edit mode unless it was entered from the shop; in that case a tap is treated like
    // one outside edit mode.
    const bool freeEditing = (UIEditMode::ins && UIEditMode::ins->isOnEditMode) && !(UIEditMode::ins && UIEditMode::ins->isEditFromShop);
    if (freeEditing) {
        // Food would be lost on the way: only an empty bowl moves.
        if (isHasFood) return;
        if (IController* controller = GameManager::ins ? GameManager::ins->GetController() : nullptr)
            controller->OnSelectItem(indexOfMap);
        if (UIEditMode::ins) UIEditMode::ins->OnSelectItem(indexOfMap);
        return;
    }
    if ((UI::ins && UI::ins->isOnShowUI)) return;
    if (UICatFoodPopup::ins) UICatFoodPopup::ins->OnShow(indexOfMap);
    // During the tutorial the listeners also receive a callback that refills through the popup, so
    // they decide when the refill happens.
    if (GameManager::ins && GameManager::ins->IsOnTutorial && FoodFloorController::ins)
        FoodFloorController::ins->onClickBowl.Invoke([] {
            if (UICatFoodPopup::ins) UICatFoodPopup::ins->Refill();
        });
}

void BowlItem::OnDisable() {
    // Show reads isHasFood to decide whether the food layer is visible, so it is cleared here;
    // otherwise a bowl enabled and spawned again would show its old food.
    isHasFood = false;
    statusItem = nullptr;
    // food is null until the template's setup has assigned it.
    if (food) food->Object().SetActive(false);
}

}  // namespace catnook
