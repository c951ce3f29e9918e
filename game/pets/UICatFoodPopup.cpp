/*
 * Runs the window that sells food for one bowl. Install builds it hidden and binds its widgets;
 * OnShow then opens it for a slot, and Prev and Next step curFoodIndex and redraw through
 * ShowFood. Refill pays for the food at curFoodIndex, passes it to the food floor and closes the
 * window. OnShow and OnClose mirror each other: both set the open flags, the navigation bar and
 * the fade, and they share one tween so that only the latest fade runs.
 */
#include "game/pets/UICatFoodPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/VisitorController.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/LayoutTemplate.h"

namespace catnook {

UICatFoodPopup& UICatFoodPopup::Install(UI& ui, const LayoutTemplate& layout, const CatFoodData& foods) {
    engine::World& world = ui.GetWorld();
    const WindowLayout window = layout.Instantiate(world, &ui.Object());
    engine::GameObject& root = window.Root();
    // Under the white flash, like every window.
    if (ui.flashIm) root.SetSiblingIndex(ui.flashIm->Object().SiblingIndex());
    // Switched off before the component is added: Awake uses the buttons without a null check, so
    // it must not run until they are bound below.
    root.SetActive(false);
    auto* popup = root.AddComponent<UICatFoodPopup>();
    popup->group = root.GetComponent<engine::AlphaGroup>();
    popup->closeBtn = &window.Bind<engine::ui::Button>("closeBtn");
    popup->foodIcon = &window.Bind<engine::ui::Image>("foodIcon");
    popup->foodNameTxt = &window.Bind<engine::ui::Text>("foodNameTxt");
    popup->costTxt = &window.Bind<engine::ui::Text>("costTxt");
    popup->refillBtn = &window.Bind<engine::ui::Button>("refillBtn");
    popup->nextBtn = &window.Bind<engine::ui::Button>("nextBtn");
    popup->prevBtn = &window.Bind<engine::ui::Button>("prevBtn");
    popup->foodData = &foods;
    // Not fatal: without a group the window opens and closes at once instead of fading.
    if (!popup->group) engine::Log::Error(layout.File() + ": the food popup has no alpha group to fade");
    if (ui.popup) ui.popup->catFoodPop = popup;
    popup->Publish();
    return *popup;
}

UICatFoodPopup::~UICatFoodPopup() {
    // Clears the registry only while it still points here, so a popup installed later keeps its
    // place.
    if (UI::ins && UI::ins->popup && UI::ins->popup->catFoodPop == this) UI::ins->popup->catFoodPop = nullptr;
}

void UICatFoodPopup::Awake() {
    // Not the base set-up: the close button closes this popup's own way.
    closeBtn->AddListener([this] { Close(); });
    refillBtn->AddListener([this] { Refill(); });
    nextBtn->AddListener([this] { Next(); });
    prevBtn->AddListener([this] { Prev(); });
}

void UICatFoodPopup::OnShow(int slot) {
    indexOfMap = slot;
    // Readies the payment guard for this opening; Refill asks it before any hearts are spent.
    payment_.Open();
    Object().SetActive(true);
    isOnShow = true;
    if (UI::ins) UI::ins->isOnShowUI = true;
    ShowFood(curFoodIndex);
    if (UI::ins && UI::ins->general) UI::ins->general->ControlNavigationBar(false);
    // A fade-out may still be running from the last close, and its end would switch off the window
    // just opened.
    fadeTween.Kill();
    if (group) {
        group->SetBlocksRaycasts(true);
        fadeTween = GetWorld().Tweens().Fade(group, 1, timeFadeIn);
    }
}

// Draws only and leaves curFoodIndex alone. Refill buys by curFoodIndex, so the callers here pass
// that same value.
void UICatFoodPopup::ShowFood(int food) {
    if (!foodData || food < 0 || food >= static_cast<int>(foodData->data.size()) || food >= CatFoodData::kOfferedFoods) {
        engine::Log::Error("UICatFoodPopup: no food kind " + std::to_string(food) + " on offer");
        return;
    }
    const CatFoodInfo& info = foodData->data[static_cast<size_t>(food)];
    if (!foodIcon->SetSprite(info.iconInShop))
        engine::Log::Error("UICatFoodPopup: no sprite \"" + info.iconInShop + "\"");
    foodIcon->SetNativeSize();
    foodNameTxt->SetText(info.foodName);
    costTxt->SetText(std::to_string(info.cost));
    // The arrows go dead at the ends: if four foods were on offer, kind 0 would disable prev and
    // kind 3 would disable next.
    prevBtn->SetInteractable(food > 0);
    nextBtn->SetInteractable(food < CatFoodData::kOfferedFoods - 1);
}

void UICatFoodPopup::Prev() {
    if (curFoodIndex <= 0) return;
    ShowFood(--curFoodIndex);
}

void UICatFoodPopup::Next() {
    if (curFoodIndex >= CatFoodData::kOfferedFoods - 1) return;
    ShowFood(++curFoodIndex);
}

void UICatFoodPopup::Refill() {
    GameManager* game = GameManager::ins;
    if (!game || !foodData || curFoodIndex >= static_cast<int>(foodData->data.size())) return;
    // The bowl is looked up at the tap, and a missing one ends the purchase before the guard or
    // the hearts are touched.
    const BowlInMap* bowl = FoodFloorController::ins ? FoodFloorController::ins->GetBowl(indexOfMap) : nullptr;
    if (!bowl || !bowl->isHasBowl) {
        engine::Log::Error("UICatFoodPopup: no bowl on slot " + std::to_string(indexOfMap) + " to fill");
        return;
    }
    const int cost = foodData->data[static_cast<size_t>(curFoodIndex)].cost;
    if (!payment_.Take(cost)) {
        if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
        return;
    }
    // The price comes off here, after the guard agreed: 50 hearts and a cost of 20 leave 30.
    game->PlayerHeart(game->PlayerHeart() - cost);
    FoodFloorController::ins->SetFood(indexOfMap, curFoodIndex);
    OnClose();
    // Comes after SetFood, so the bowl is already filled when the visitors are told.
    if (VisitorController::ins) VisitorController::ins->OnPutFood();
}

void UICatFoodPopup::OnClose() {
    // Cleared at the start of the fade, not at its end, which is what lets Close ignore further
    // taps meanwhile.
    isOnShow = false;
    if (UI::ins) UI::ins->isOnShowUI = false;
    fadeTween.Kill();
    // Fading out, it takes no more taps.
    if (group) {
        group->SetBlocksRaycasts(false);
        // The object stays active until the fade is over, otherwise the window would vanish at
        // once.
        fadeTween = GetWorld().Tweens().Fade(group, 0, timeFadeOut).OnComplete([this] { Object().SetActive(false); });
    } else
        Object().SetActive(false);
    if (UI::ins && UI::ins->general) UI::ins->general->ControlNavigationBar(true);
}

void UICatFoodPopup::Close() {
    // A second pass through OnClose would kill the running fade and start it afresh.
    if (isOnShow) OnClose();
}

}  // namespace catnook
