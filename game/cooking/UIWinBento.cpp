/*
 * Ends a cooking game with a window for a win or for a loss. Both windows use their own active
 * state to turn away repeated taps, and both leave through CloseCookingGame. The win differs in
 * running onCollect first, which hands over the dish before the game is closed.
 */
#include "game/cooking/UIWinBento.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cooking/FoodData.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGame.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {
// Every way out of a cooking game: the game goes, landscape, the house back.
void CloseCookingGame() {
    // Each step has its own check, so a missing minigame or controller does not keep the house
    // from coming back.
    if (MiniGame::ins) {
        if (MiniGameController* game = MiniGame::ins->GetController()) game->OnClose();
    }
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToLandScape();
    if (UI::ins) UI::ins->OnCloseMiniGame();
}
}  // namespace

void UIWinBento::Bind(const WindowLayout& layout) {
    icon = &layout.Bind<engine::ui::Image>("icon");
    collectBtn = &AsDefault(layout.Bind<engine::ui::Button>("collectBtn"));
}

void UIWinBento::Awake() { collectBtn->AddListener([this] { Collect(); }); }

void UIWinBento::OnShow(FoodType type, int foodIndex) {
    Object().SetActive(true);
    // Without the dish data the window still opens and can be collected from; only the picture is
    // left as it was.
    if (!foodData) return;
    icon->SetSprite(foodData->Get(type, foodIndex).icon);
    icon->SetNativeSize();
}

void UIWinBento::Collect() {
    // A second tap on a window already going adds nothing.
    if (!Object().ActiveSelf()) return;
    if (UI::ins) UI::ins->PlayAudio(ClipType::Reward);
    Object().SetActive(false);
    if (onCollect) onCollect();
    CloseCookingGame();
}

void UILoseBento::Bind(const WindowLayout& layout) { closeBtn = &layout.Bind<engine::ui::Button>("closeBtn"); }

void UILoseBento::Awake() { closeBtn->AddListener([this] { OnClose(); }); }

void UILoseBento::OnShow() { Object().SetActive(true); }

void UILoseBento::OnClose() {
    if (!Object().ActiveSelf()) return;
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    Object().SetActive(false);
    CloseCookingGame();
}

}  // namespace catnook
