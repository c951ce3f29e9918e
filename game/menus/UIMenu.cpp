/*
 * Opens and leaves the menu window, adding the growth animation, today's weather and the banner ad
 * to what IPopup does. Both ways of opening refresh the weather, but only OnShow animates and asks
 * for the banner. Both ways of leaving hide it.
 */
#include "game/menus/UIMenu.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/ReducedMotion.h"
#include "game/menus/ManagerAds.h"
#include "game/menus/UISettingPopup.h"
#include "game/ui/UI.h"
#include "game/world/UIWeatherPopup.h"
#include "game/world/WeatherData.h"

namespace catnook {

void UIMenu::Awake() {
    IPopup::Awake();
    weatherBtn->AddListener([this] { ShowWeatherPopup(); });
}

void UIMenu::OnShow() {
    IPopup::OnShow();
    // A growth still running from an earlier opening is dropped, so two tweens never scale the
    // window at once.
    animTween_.Kill();
    const float from = ReducedMotion::PopScale(kAnimFromScale);
    anim->SetLocalScale({from, from});
    // OutBack runs a little past 1.0 before it settles there.
    animTween_ = GetWorld().Tweens().Scale(anim, 1.0f, kAnimTime).SetEase(engine::Ease::OutBack).LinkTo(*anim);
    setting->PlayMove();
    ShowWeather();
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
}

void UIMenu::ShowNotAnim() {
    IPopup::OnShow();
    ShowWeather();
}

void UIMenu::OnClose() {
    IPopup::OnClose();
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
}

void UIMenu::OnExitNotClosePopup() {
    IPopup::OnExitNotClosePopup();
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
}

void UIMenu::ShowWeatherPopup() {
    UI::ins->PlayAudio(ClipType::Click);
    weatherPopup->OnShow();
}

void UIMenu::ShowWeather() {
    GameManager* game = GameManager::ins;
    if (!game) return;
    // The badge is set before the weather checks, so it is right even when there is no weather to
    // show.
    canGetLoveGo->SetActive(!game->IsGotWeatherLove());
    if (game->Weathers().empty() || !game->weatherData) return;
    const WeatherInfo& today = game->weatherData->Get(game->Weathers()[0]);
    bannerIm->SetSprite(GetWorld().Sprites().Find(today.bannerIcon));
}

}  // namespace catnook
