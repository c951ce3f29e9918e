/*
 * Opens the forecast over its parent window, fills the day entries from the game's weathers and
 * pays today's heart reward. Bind must come before Awake, which hooks up the close button and
 * hands Collect to the first entry. Whether the reward is still there is the game's
 * IsGotWeatherLove flag, read by OnShow and set by Collect.
 */
#include "game/world/UIWeatherPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/IPopup.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/world/UIWeatherItem.h"
#include "game/world/WeatherData.h"

namespace catnook {

void UIWeatherPopup::Bind(const WindowLayout& layout) {
    gotLoveGo = &layout.BindObject("titleRibbon/gotLoveGo");
    closeBtn = &layout.Bind<engine::ui::Button>("closeBtn");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string day = "day" + std::to_string(i);
        items[i] = layout.BindObject(day).AddComponent<UIWeatherItem>();
        items[i]->Bind(layout, day, i == 0);
    }
}

void UIWeatherPopup::Awake() {
    closeBtn->AddListener([this] { OnClose(); });
    items[0]->onCollect = [this] { Collect(); };
}

void UIWeatherPopup::OnShow() {
    if (parent) parent->ShowChild(Object(), closeBtn);
    Object().SetActive(true);
    const GameManager* game = GameManager::ins;
    if (!game) return;
    const bool canGet = !game->IsGotWeatherLove();
    gotLoveGo->SetActive(canGet);
    const auto& weathers = game->Weathers();
    // Stops at the shorter list: with three weathers, entries 3 and 4 keep what they showed
    // before.
    for (size_t i = 0; i < items.size() && i < weathers.size(); ++i) items[i]->OnShow(weathers[i], canGet);
}

void UIWeatherPopup::OnClose() {
    Object().SetActive(false);
    if (parent) parent->OnChildClosed(Object());
}

void UIWeatherPopup::Collect() {
    GameManager* game = GameManager::ins;
    // The button is quiet once taken; this guards a second call all the same.
    if (!game || game->IsGotWeatherLove() || game->Weathers().empty() || !game->weatherData) return;
    const WeatherInfo& today = game->weatherData->Get(game->Weathers()[0]);
    if (UI::ins) UI::ins->PlayAudio(ClipType::Reward);
    // With 20 hearts and a loveGot of 5 the player ends at 25.
    game->PlayerHeart(game->PlayerHeart() + today.loveGot);
    game->IsGotWeatherLove(true);
    // The window stays open, so its entry and both badges are changed here instead of by another
    // OnShow.
    items[0]->ShowTaken();
    gotLoveGo->SetActive(false);
    if (canGetLoveGo) canGetLoveGo->SetActive(false);
    engine::Log::Info("Weather reward: " + std::to_string(today.loveGot) + " hearts");
}

}  // namespace catnook
