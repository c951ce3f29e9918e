/*
 * Runs the heads-up display: a tween carries the heart count to its new total, and button taps
 * open popups or flash over to the food floor. Bind must come before Awake, which attaches
 * listeners to the bound buttons. The lunch box button follows two flags, isOnShow for the bar and
 * isCanShowBento for the hour and the prepared box, and both must hold.
 */
#include "game/ui/UIGeneral.h"

#include <ctime>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/IPopup.h"
#include "game/ui/IWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

std::vector<engine::Rect> UIGeneral::RegionsInWorld() const {
    std::vector<engine::Rect> regions;
    if (!Object().ActiveInHierarchy()) return regions;
    const engine::World& world = GetWorld();
    const engine::ui::Canvas& canvas = world.Canvas();
    const int width = canvas.ScreenWidth(), height = canvas.ScreenHeight();
    // Read right to left: canvas units become screen pixels, then the inverted camera matrix takes
    // those pixels to world units. Both matrices need the same screen size, or the pixels would
    // not match.
    const engine::Affine canvasToWorld =
        world.Camera().WorldToScreenMatrix(width, height).Inverse() * canvas.CanvasToScreenMatrix(width, height);
    for (const engine::GameObject* control : Object().Children())
        if (control->ActiveInHierarchy() && control->Rect())
            regions.push_back(
                engine::TransformedBounds(canvasToWorld * control->WorldMatrix(), control->Rect()->LocalRect()));
    return regions;
}

void UIGeneral::Bind(const WindowLayout& layout) {
    loveTxt = &layout.Bind<engine::ui::Text>("loveTxt");
    heartCounter = &layout.BindObject("heartCounter");
    moreLoveBtn = &layout.Bind<engine::ui::Button>("moreLoveBtn");
    menuBtn = &layout.Bind<engine::ui::Button>("menuBtn");
    catFoodFloorBtn = &layout.Bind<engine::ui::Button>("catFoodFloorBtn");
    bentoBtn = &layout.Bind<engine::ui::Button>("bentoBtn");
}

void UIGeneral::Awake() {
    // Set first, because CheckToShowBento touches the button only while isOnShow is true.
    isOnShow = true;
    CheckToShowBento(engine::Clock::Instance().LocalNow().tm_hour);
    moreLoveBtn->AddListener([this] { ShowMoreLoves(); });
    menuBtn->AddListener([this] { ShowMenu(); });
    catFoodFloorBtn->AddListener([this] { ShowFoodFloor(); });
    bentoBtn->AddListener([this] { ShowBentoPopup(); });
}

void UIGeneral::UpdateLove() {
    if (!GameManager::ins) return;
    const int x = GameManager::ins->PlayerHeart();
    // Killed without completing: lastLove stays at the last finished count,
    // so a quick second change counts again from there.
    tween.Kill();
    // The cast drops the fraction: counting from 10 to 20, a value of 15.7 reads 15, while
    // lastLove stays 10 until the tween completes.
    tween = GetWorld()
                .Tweens()
                .Number(static_cast<float>(lastLove), static_cast<float>(x), timeFade,
                        [this](float value) { loveTxt->SetText(std::to_string(static_cast<int>(value))); })
                .LinkTo(loveTxt->Object())
                .OnComplete([this, x] { lastLove = x; });
}

void UIGeneral::ShakeLove() {
    if (!heartCounter) return;
    // The resting place is read once, before the first shake moves the plate; reading it in
    // mid-shake would make a displaced position the new home.
    if (!heartCounterHome_) heartCounterHome_ = heartCounter->LocalPosition();
    const engine::Vec2 home = *heartCounterHome_;
    shakeTween_.Kill();
    heartCounter->SetLocalPosition(home);
    engine::TweenManager& tweens = GetWorld().Tweens();
    engine::SequenceHandle shake = tweens.NewSequence();
    // Each offset is from home, not from the previous step, so the final 0 brings the plate back.
    // Six steps of 0.05 s take 0.3 s.
    for (const float dx : {14.0f, -14.0f, 9.0f, -9.0f, 4.0f, 0.0f})
        shake.Append(tweens.LocalMove(heartCounter, home + engine::Vec2{dx, 0}, kShakeStep));
    shake.LinkTo(*heartCounter);
    shakeTween_ = shake;
}

void UIGeneral::ShowMoreLoves() {
    UI::ins->PlayAudio(ClipType::Click);
    if (UI::ins->popup->moreLoves) UI::ins->popup->moreLoves->OnShow();
}

void UIGeneral::ShowMenu() {
    UI::ins->PlayAudio(ClipType::Click);
    if (UI::ins->popup->menu) UI::ins->popup->menu->OnShow();
}

void UIGeneral::ShowFoodFloor() {
    UI::ins->PlayAudio(ClipType::Click);
    UI::ins->PlayFlash(AreaType::FoodFloor);
}

void UIGeneral::ShowBentoPopup() {
    UI::ins->PlayAudio(ClipType::Click);
    if (UI::ins->popup->bento) UI::ins->popup->bento->OnShow();
}

void UIGeneral::ControlNavigationBar(bool isShow) {
    isOnShow = isShow;
    menuBtn->Object().SetActive(isShow);
    catFoodFloorBtn->Object().SetActive(isShow);
    bentoBtn->Object().SetActive(isShow && isCanShowBento);
}

void UIGeneral::ShowLoves(bool isShow) { moreLoveBtn->Object().SetActive(isShow); }

void UIGeneral::CheckToShowBento(int h) {
    const bool hasBento = GameManager::ins && GameManager::ins->bentoConfig.IsHasBento();
    // The button hides only when all four tests fail: hour 8 to 17 inclusive, with a box that is
    // not for tomorrow. At 17:59 h is 17 and it stays hidden; at 18 it may show.
    isCanShowBento = h < kBentoHiddenFrom || h > kBentoHiddenUntil || !hasBento || CheckInDay();
    if (isOnShow) bentoBtn->Object().SetActive(isCanShowBento);
}

bool UIGeneral::CheckInDay() const {
    if (!GameManager::ins) return false;
    const SetupBento& bento = GameManager::ins->bentoConfig;
    engine::Log::Info(std::to_string(bento.day));
    std::tm tomorrow = engine::Clock::Instance().LocalNow();
    // On 31 January tm_mday becomes 32, which mktime turns into 1 February. A tm_isdst of -1 makes
    // mktime work out daylight saving for the new date instead of reusing today's.
    tomorrow.tm_mday += 1;
    tomorrow.tm_isdst = -1;
    std::mktime(&tomorrow);  // carries the day over into the next month or year
    return tomorrow.tm_year + 1900 == bento.year && tomorrow.tm_mon + 1 == bento.month && tomorrow.tm_mday == bento.day;
}

}  // namespace catnook
