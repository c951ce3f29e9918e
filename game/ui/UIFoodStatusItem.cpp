/*
 * Shows a countdown as a background sprite, a fill that shrinks to the left and a text with the
 * time left. Template builds these parts and stores the fill and text pointers, which OnShow and
 * SetSortingOrder dereference.
 */
#include "game/ui/UIFoodStatusItem.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/GameHelper.h"

namespace catnook {

namespace {
constexpr const char* kBackSprite = "foodfloor/timebar/timebar_back";
constexpr const char* kFillSprite = "foodfloor/timebar/timebar_fill";
constexpr float kTextSize = 0.2f;
constexpr engine::Color kTextColour = engine::Color::Hex(0x6E4B3A);
}  // namespace

Prefab UIFoodStatusItem::Template() {
    return Prefab::Of<UIFoodStatusItem>("UIFoodStatusItem", [](engine::GameObject& object, UIFoodStatusItem& bar) {
        engine::World& world = object.GetWorld();
        object.AddComponent<engine::SpriteRenderer>()->SetSprite(kBackSprite);
        engine::GameObject* fill = world.CreateObject("fillIm", &object);
        bar.fillIm = fill->AddComponent<engine::SpriteRenderer>();
        bar.fillIm->SetSprite(kFillSprite);
        engine::GameObject* text = world.CreateObject("foodStatus", &object);
        bar.foodStatus = text->AddComponent<engine::TextRenderer>();
        bar.foodStatus->SetFontSize(kTextSize);
        bar.foodStatus->SetColor(kTextColour);
    });
}

void UIFoodStatusItem::OnShow(int max, int cur) {
    foodStatus->SetText(GameHelper::ConvertIntegerToDateTimeFormat(std::max(cur, 0)));
    // With max 60 and cur 15 the fill is 0.25. A max of zero or less gives an empty bar instead of
    // a division by zero.
    const float fill = max > 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
    // Empties towards the left edge: scaled from the middle, then moved left by half what it lost.
    engine::GameObject& fillObject = fillIm->Object();
    fillObject.SetLocalScale({fill, 1.0f});
    // A fill 2 units wide at 0.25 shrinks to 0.5 and moves left by 0.75, so it spans -1 to -0.5
    // and its left edge stays put.
    fillObject.SetLocalPosition({-fillIm->Size().x * (1.0f - fill) / 2.0f, 0.0f});
}

// Uses three orders in a row: 10 puts the back at 10, the fill at 11 and the text at 12.
void UIFoodStatusItem::SetSortingOrder(int order) {
    Object().SetSortingOrder(order);
    fillIm->Object().SetSortingOrder(order + 1);
    foodStatus->Object().SetSortingOrder(order + 2);
}

}  // namespace catnook
