/*
 * Browses the dishes of one compartment and sells them. OnShow picks the group, and ShowItem
 * copies the dish's cost and cooking flag into the fields that Buy later works from, so ShowItem
 * has to run whenever curIndex changes. A plain dish is paid for, put in the box and owned within
 * Buy. A dish to be cooked goes from Buy through the tutorial page to Cook, and is added to the
 * owned dishes only in the callback handed to the lunch box.
 */
#include "game/cooking/UIFoodFrame.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/cooking/FoodData.h"
#include "game/cooking/UIBento.h"
#include "game/cooking/UIBentoTutorial.h"
#include "game/minigames/UIMiniGame.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {
// Dereferences GameManager::ins, so callers test it first, as ShowItem does.
bool Owns(FoodType type, int index) {
    const auto& foods = GameManager::ins->PlayerFoods();
    return std::find(foods.begin(), foods.end(), PlayerFood{type, index}) != foods.end();
}
}  // namespace

void UIFoodFrame::Bind(const WindowLayout& layout) {
    popupName = &layout.Bind<engine::ui::Text>("popupName");
    foodName = &layout.Bind<engine::ui::Text>("foodName");
    foodIcon = &layout.Bind<engine::ui::Image>("foodIcon");
    costTxt = &layout.Bind<engine::ui::Text>("costTxt");
    wantCookIm = &layout.BindObject("wantCookIm");
    nextBtn = &layout.Bind<engine::ui::Button>("dishNextBtn");
    prevBtn = &layout.Bind<engine::ui::Button>("dishPrevBtn");
    buyBtn = &layout.Bind<engine::ui::Button>("buyBtn");
    buyTxt = &layout.Bind<engine::ui::Text>("buyBtn/label");
    selectBtn = &layout.Bind<engine::ui::Button>("selectBtn");
}

void UIFoodFrame::Awake() {
    nextBtn->AddListener([this] { Next(); });
    prevBtn->AddListener([this] { Prev(); });
    buyBtn->AddListener([this] { Buy(); });
    selectBtn->AddListener([this] { Select(); });
}

void UIFoodFrame::OnShow(FoodType foodType) {
    Object().SetActive(true);
    type = foodType;
    curIndex = 0;
    const FoodGroup& group = foodData->Group(type);
    popupName->SetText(group.groupName);
    maxIndex = static_cast<int>(group.foods.size());
    ShowItem(0);
}

void UIFoodFrame::ShowItem(int i) {
    curIndex = i;
    const FoodInfo& food = foodData->Get(type, i);
    const bool owned = GameManager::ins && Owns(type, i);
    // foodIndex is indexed by the value of FoodType. A dish in the box gets no select button, and
    // one not owned gets the buy button instead.
    const bool inBox = GameManager::ins && GameManager::ins->bentoConfig.foodIndex[static_cast<size_t>(type)] == i;
    buyBtn->Object().SetActive(!owned);
    selectBtn->Object().SetActive(owned && !inBox);
    foodName->SetText(food.foodName);
    foodIcon->SetSprite(food.icon);
    foodIcon->SetNativeSize();
    cost = food.cost;
    costTxt->SetText(std::to_string(food.cost));
    isWantCook = food.isHaveToPlayGame;
    wantCookIm->SetActive(isWantCook);
    // The hearts go before the game is played: the button says so.
    buyTxt->SetText(isWantCook ? kCookLabel : kBuyLabel);
    payment_.Open();
}

void UIFoodFrame::Prev() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    // Adding maxIndex keeps the left side from going negative: with 5 dishes, going back from 0
    // gives (0 - 1 + 5) % 5 = 4. The group must hold at least one dish, since the remainder by 0
    // is undefined.
    ShowItem((curIndex - 1 + maxIndex) % maxIndex);
}

void UIFoodFrame::Next() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    ShowItem((curIndex + 1) % maxIndex);
}

void UIFoodFrame::Select() {
    bento->OnShowFood(type, curIndex);
    selectBtn->Object().SetActive(false);
}

void UIFoodFrame::Buy() {
    if (!payment_.Take(cost)) {
        if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
        return;
    }
    GameManager& game = *GameManager::ins;
    if (!isWantCook) {
        if (UI::ins) UI::ins->PlayAudio(ClipType::Reward);
        game.PlayerHeart(game.PlayerHeart() - cost);
        bento->OnShowFood(type, curIndex);
        game.PlayerFoods().push_back({type, curIndex});
        buyBtn->Object().SetActive(false);
        return;
    }
    // Copied because `type`, curIndex and `cost` follow the dish on display, while the tutorial
    // may run the callback much later. Cook must charge for and make the dish that was tapped.
    const FoodType foodType = type;
    const int index = curIndex;
    const int price = cost;
    tutorial->OnShow([this, foodType, index, price] { Cook(foodType, index, price); });
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
}

void UIFoodFrame::Cook(FoodType foodType, int index, int price) {
    GameManager& game = *GameManager::ins;
    game.PlayerHeart(game.PlayerHeart() - price);
    // Runs when the dish is collected. The frame is redrawn only if it still shows this dish, so
    // that buying gives way to selecting; otherwise the redraw would throw the player back from
    // the dish being looked at.
    bento->SetUpDelegate(foodType, index, [this, foodType, index] {
        GameManager::ins->PlayerFoods().push_back({foodType, index});
        if (type == foodType && curIndex == index) ShowItem(index);
    });
    // The draw adds 0, 1 or 2 to 12, giving game 12, 13 or 14.
    const int gameIndex = kFirstCookingGame + engine::Random::Instance().Range(0, kCookingGames);
    if (UI::ins) UI::ins->OnShowMiniGame();
    UIMiniGame::ins->PlayFlash(gameIndex, foodType, index);
    // Paid and under way: back from a lost or left game the dish is on offer again.
    payment_.Open();
}

}  // namespace catnook
