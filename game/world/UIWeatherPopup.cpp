#include "game/world/UIWeatherPopup.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {
const char* WeatherName(WeatherType type) {
    switch (type) {
        case WeatherType::Sunny: return "Sunny";
        case WeatherType::Cloudy: return "Cloudy";
        case WeatherType::Rainy: return "Rainy";
        case WeatherType::Snow: return "Snow";
    }
    return "";
}
}  // namespace

void UIWeatherPopup::Bind(const WindowLayout& layout) {
    todayTxt = &layout.Bind<engine::ui::Text>("todayTxt");
    closeBtn = &layout.Bind<engine::ui::Button>("closeBtn");
}

void UIWeatherPopup::Awake() {
    closeBtn->AddListener([this] { OnClose(); });
}

void UIWeatherPopup::OnShow() {
    Object().SetActive(true);
    GameManager* game = GameManager::ins;
    const bool known = game && !game->Weathers().empty();
    todayTxt->SetText(known ? std::string("Today: ") + WeatherName(game->Weathers()[0]) : "");
}

void UIWeatherPopup::OnClose() {
    UI::ins->PlayAudio(ClipType::Click);
    Object().SetActive(false);
}

}  // namespace catnook
