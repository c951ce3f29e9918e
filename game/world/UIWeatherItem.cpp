/*
 * Fills one day's entry of the weather window and, on today's entry, switches the heart reward
 * between takeable and taken. Bind has to run before OnShow, which writes through the widget
 * pointers Bind stores. A press on the get button leaves through onCollect, and ShowTaken then
 * marks the reward as gone.
 */
#include "game/world/UIWeatherItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/world/WeatherData.h"

namespace catnook {

void UIWeatherItem::Bind(const WindowLayout& layout, const std::string& day, bool firstDay) {
    isFirstDay = firstDay;
    icon = &layout.Bind<engine::ui::Image>(day + "/icon");
    weatherTxt = &layout.Bind<engine::ui::Text>(day + "/weatherTxt");
    rewardGo = &layout.BindObject(day + "/rewardGo");
    rewardTxt = &layout.Bind<engine::ui::Text>(day + "/rewardGo/rewardTxt");
    // The other days keep gotLoveGo and getBtn null, so OnShow must return for them before it
    // touches either.
    if (!firstDay) return;
    gotLoveGo = &layout.BindObject(day + "/gotLoveGo");
    getBtn = &layout.Bind<engine::ui::Button>(day + "/getBtn");
}

void UIWeatherItem::OnShow(WeatherType type, bool isCanGet) {
    const GameManager* game = GameManager::ins;
    if (game && game->weatherData) {
        const WeatherInfo& info = game->weatherData->Get(type);
        icon->SetSprite(GetWorld().Sprites().Find(info.icon));
        rewardTxt->SetText(std::to_string(info.loveGot));
    }
    weatherTxt->SetText(std::string(EnumName(type)));
    if (!isFirstDay) return;
    if (!isCanGet) {
        ShowTaken();
        return;
    }
    rewardGo->SetActive(true);
    gotLoveGo->SetActive(false);
    getBtn->SetInteractable(true);
    // OnShow runs at each opening; without this, one press after a second opening would call
    // onCollect twice.
    getBtn->OnClickEvent().RemoveAllListeners();
    getBtn->AddListener([this] {
        if (onCollect) onCollect();
    });
}

void UIWeatherItem::ShowTaken() {
    rewardGo->SetActive(false);
    gotLoveGo->SetActive(true);
    getBtn->SetInteractable(false);
}

}  // namespace catnook
