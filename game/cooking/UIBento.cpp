/*
 * Runs the lunch box popup: it shows the chosen dish in each compartment and switches between the
 * dish browser and the box designs. The choices live in GameManager's bentoConfig, where
 * compartment k holds a dish of the FoodType numbered k. A chosen dish passes through OnShowFood,
 * which redraws its compartment and stores the new box through ConfigBento. Bind has to come
 * before Awake, and the pointers to the panels and the dishes must be set before OnShow.
 */
#include "game/cooking/UIBento.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/cooking/FoodData.h"
#include "game/cooking/UIFoodFrame.h"
#include "game/cooking/UIPrepareLunchBox.h"
#include "game/menus/UIPopupGetLove.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIBento::Bind(const WindowLayout& layout) {
    IPopup::Bind(layout);
    mainBtn = &layout.Bind<engine::ui::Button>("mainBtn");
    sideBtn = &layout.Bind<engine::ui::Button>("sideBtn");
    dessertBtn = &layout.Bind<engine::ui::Button>("dessertBtn");
    bentoBtn = &layout.Bind<engine::ui::Button>("boxDesignsBtn");
    mainImages = {&layout.Bind<engine::ui::Image>("mainIm")};
    sideIm = &layout.Bind<engine::ui::Image>("sideIm");
    dessertIm = &layout.Bind<engine::ui::Image>("dessertIm");
    // Indexed by compartment: 0 main dish, 1 side dish, 2 dessert.
    arrows = {&layout.BindObject("arrow0"), &layout.BindObject("arrow1"), &layout.BindObject("arrow2")};
    foodGroup = &layout.BindObject("foodGroup");
}

void UIBento::Awake() {
    IPopup::Awake();
    mainBtn->AddListener([this] { ShowMainDish(); });
    // The click is a separate listener because OnShow also calls ShowMainDish, and opening the
    // popup should not click. The side dish and dessert handlers play it themselves.
    mainBtn->AddListener([] {
        if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    });
    sideBtn->AddListener([this] { ShowSideDish(); });
    dessertBtn->AddListener([this] { ShowDessert(); });
    bentoBtn->AddListener([this] { ShowPrepareLunch(); });
    // Paid: the lunch box comes back with the eaten box empty.
    if (getLove) getLove->onAccept.AddListener([this] {
        // Undoes the ShowChild made in OnShow; ShowFood then redraws the compartments from the
        // stored box in place of the blank ones.
        OnChildClosed(getLove->Object());
        ShowFood();
    });
}

// Resets the panels and draws the stored box first, then lays the thanks over it if a reward is
// waiting. The order matters, as ShowNoneFood has to blank what ShowFood has drawn.
void UIBento::OnShow() {
    IPopup::OnShow();
    GameManager& game = *GameManager::ins;
    lunchBox->OnShowDefaults();
    if (UI::ins->general) UI::ins->general->ControlNavigationBar(false);
    ShowFood();
    ShowMainDish();
    // The dishes leave the owned list when the thanks are accepted, with the
    // hearts and the emptied box: a quit in between pays once, later.
    if (game.isCanRewardBento && getLove) {
        getLove->OnShow();
        // The thanks cover the lunch box, so one ribbon shows; they close only
        // by being accepted, so that is what Escape does.
        ShowChild(getLove->Object(), getLove->acceptBtn);
        // Blanks only the pictures; the stored dish indices stay as they are.
        ShowNoneFood();
    }
    // Fires at each opening until the tutorial flag is set, not just at the first.
    if (!game.TutorialCheck().isTutBento) onFirstOpen.Invoke();
    OnChangeBentoBox(game.BentoIndex());
}

void UIBento::OnClose() {
    IPopup::OnClose();
    if (UI::ins->general) UI::ins->general->ControlNavigationBar(true);
}

// The second way out of the popup. Like OnClose it must bring back the navigation bar that OnShow
// hid, or the bar would stay hidden.
void UIBento::OnExitNotClosePopup() {
    IPopup::OnExitNotClosePopup();
    if (UI::ins->general) UI::ins->general->ControlNavigationBar(true);
}

// The browser and the box designs take turns: this hides the designs, and ShowPrepareLunch does
// the reverse.
void UIBento::ShowBrowser(FoodType type) {
    lunchBox->Object().SetActive(false);
    foodFrame->OnShow(type);
}

void UIBento::ShowMainDish() { ShowBrowser(FoodType::MainDish); }

void UIBento::ShowSideDish() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    ShowBrowser(FoodType::SideDish);
}

void UIBento::ShowDessert() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    ShowBrowser(FoodType::Desert);
}

void UIBento::ShowPrepareLunch() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    foodFrame->Object().SetActive(false);
    lunchBox->OnShow();
}

// Shows either the dish's picture or the arrow, never both. In a group of 4 dishes, 0 to 3 show a
// picture, while -1 and 4 show the arrow.
void UIBento::ShowCompartment(size_t compartment, int food) {
    const FoodType type = static_cast<FoodType>(compartment);
    const int count = static_cast<int>(foodData->Group(type).foods.size());
    // A dish the content no longer has shows as an empty compartment.
    const bool shown = food >= 0 && food < count;
    std::vector<engine::ui::Image*> images = compartment == 0   ? mainImages
                                             : compartment == 1 ? std::vector<engine::ui::Image*>{sideIm}
                                                                : std::vector<engine::ui::Image*>{dessertIm};
    for (engine::ui::Image* image : images) {
        image->Object().SetActive(shown);
        // Set only for a valid dish, because Get throws on any other index.
        if (shown) image->SetSprite(foodData->Get(type, food).icon);
    }
    arrows[compartment]->SetActive(!shown);
}

void UIBento::OnShowFood(FoodType type, int index) {
    const int k = static_cast<int>(type);
    // Checked before k indexes the arrows and the stored box. The dish index is not checked: one
    // outside the group is stored as given and shows as empty.
    if (k < 0 || k >= FoodData::kGroupCount) throw std::out_of_range("type");
    GameManager& game = *GameManager::ins;
    ShowCompartment(static_cast<size_t>(k), index);
    // Changes a copy and hands it to ConfigBento, so the other two compartments keep their dishes
    // and the box gets a new date with each choice.
    SetupBento bento = game.bentoConfig;
    bento.foodIndex[static_cast<size_t>(k)] = index;
    ConfigBento(bento);
}

void UIBento::ConfigBento(const SetupBento& bento) {
    GameManager& game = *GameManager::ins;
    game.bentoConfig = bento;
    // Dates the stored box, not the const argument, and does so before the button is checked
    // again.
    game.bentoConfig.ConfigDate(engine::Clock::Instance().Now());
    // A box for tomorrow keeps the button; one for today hides it at work hours.
    if (UI::ins && UI::ins->general) UI::ins->general->CheckToShowBento(engine::Clock::Instance().LocalNow().tm_hour);
}

void UIBento::ShowFood() {
    const auto& foods = GameManager::ins->bentoConfig.foodIndex;
    for (size_t k = 0; k < foods.size(); ++k) ShowCompartment(k, foods[k]);
}

void UIBento::ShowNoneFood() {
    // -1 lies outside every group, so each compartment falls back to its arrow.
    for (size_t k = 0; k < arrows.size(); ++k) ShowCompartment(k, -1);
}

// Prepares what happens when the cooked dish is collected: it goes into its compartment, then the
// optional `action` runs. Each call replaces the previous callback, so only the latest dish is
// placed. The callback is not cleared after running and holds `this`, so the popup must still
// exist when it is called.
void UIBento::SetUpDelegate(FoodType type, int index, std::function<void()> action) {
    onCompleteMiniGame = [this, type, index, action = std::move(action)] {
        OnShowFood(type, index);
        if (action) action();
    };
}

void UIBento::OnChangeBentoBox(int index) {
    const engine::Vec2 at = foodGroup->LocalPosition();
    // Sets y outright instead of adding to it, so choosing the deep design twice does not shift
    // the food twice; x is kept.
    foodGroup->SetLocalPosition({at.x, index == kDeepDesign ? kDeepShift : 0.0f});
}

}  // namespace catnook
