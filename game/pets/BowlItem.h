#pragma once

#include <string_view>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/areas/IClick.h"
#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"
#include "game/common/Enums.h"
#include "game/save/FoodInMapItem.h"

namespace catnook {

class UIFoodStatusItem;

// One bowl standing on the food floor, taken from the pool. Tapped (tag
// "Item") it opens the food popup, or in free editing picks an empty bowl
// up to move it. A figure that goes back to the pool drops its food.
class BowlItem : public PoolItem, public IClick {
public:
    static constexpr float kHiddenAlpha = 0.3f;  // bowls while the player chooses a slot
    static constexpr const char* kObjectName = "BowlItem";

    // An object named "BowlItem", tagged "Item", with the bowl sprite, its
    // tap box and a "Food" child for the food picture.
    static Prefab Template();

    // A new bowl of kind `kind` on slot `slot`.
    void OnSpawn(std::string_view sprite, int orderLayer, CatFoodType catFoodType, int slot, int kind);
    // A saved bowl: kind, slot and food come from the saved slot; with food
    // it gets its picture and a time bar.
    void OnSpawn(std::string_view sprite, int orderLayer, const FoodInMapItem& data, CatFoodType catFoodType);
    // Another kind drawn on the same figure (two bowls swapping places).
    void OnChangeGraphic(std::string_view sprite, int kind);
    // Shows food kind `food` in the bowl.
    void SetFood(int food);
    // The bowl is empty again: no food picture.
    void ClearFood();
    void SetStatus(UIFoodStatusItem* bar) { statusItem = bar; }

    void ShowInMap();    // alpha 1
    void HiddenInMap();  // alpha 0.3
    void ShowCollider2D();
    void HiddenCollider2D();

    void OnClick() override;

    engine::BoxCollider* col = nullptr;
    engine::SpriteRenderer* render = nullptr;
    engine::SpriteRenderer* food = nullptr;
    bool isHasFood = false;
    CatFoodType catFoodType = CatFoodType::Circle;
    int indexOfMap = 0;   // slot
    int foodIndex = 0;    // food kind shown
    int indexOfBowl = 0;  // bowl kind
    UIFoodStatusItem* statusItem = nullptr;
    engine::TweenHandle tween;

protected:
    void OnDisable() override;

private:
    void Show(std::string_view sprite, int orderLayer);
    void SetAlpha(float alpha);
};

}  // namespace catnook
