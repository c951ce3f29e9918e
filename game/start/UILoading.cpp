/*
 * Drives the loading bar through three stages in Update: a short pause, a timed fill, then a wait
 * at that level until the awaited work is done and the game scene can load. Begin resets all the
 * counters, so either entry point can start the screen afresh, and Update does nothing until one
 * of them has run.
 */
#include "game/start/UILoading.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/account/DataManager.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UILoading::Bind(const WindowLayout& layout) {
    fullIm = &layout.Bind<engine::ui::Image>("fullIm");
    version = &layout.Bind<engine::ui::Text>("version");
    // The bar's frame less its inner margin on each side.
    fullWidth_ = layout.BindObject("barFrame").Rect()->SizeDelta().x - 16;
}

void UILoading::Awake() { version->SetText("Version: " + versionText); }

void UILoading::OnStart() { Begin(false); }

void UILoading::OnLoadingLogin() { Begin(true); }

void UILoading::Begin(bool waitForLogin) {
    Object().SetActive(true);
    running_ = true;
    waitForLogin_ = waitForLogin;
    loadingMain_ = false;
    waited_ = 0;
    t_ = 0;
    x_ = 0;
    Show(0);
}

void UILoading::Show(float fraction) {
    shown_ = std::clamp(fraction, 0.0f, 1.0f);
    fullIm->Object().Rect()->SetSizeDelta({fullWidth_ * shown_, fullIm->Object().Rect()->SizeDelta().y});
}

void UILoading::Update() {
    if (!running_) return;
    const float dt = GetWorld().Time().UnscaledDeltaTime();
    if (waited_ < kPause) {
        waited_ += dt;
        return;
    }
    // The seconds passed serve directly as the bar's fraction, so 0.15 s shows 15%, and the fill
    // stops at the first frame past 0.3.
    if (t_ < kFirstFill) {
        t_ += dt;
        x_ = t_;
        Show(t_);
        return;
    }
    if (!loadingMain_) {
        const bool loginDone = !waitForLogin_ || (isLoginAnswered && isLoginAnswered());
        if (!loginDone || !DataManager::LoadDataComplete) return;
        loadingMain_ = true;
        app->LoadScene(MainScene);
    }
    // The load's progress is added to the first fill: with t_ at 0.3, a progress of 0.5 shows 0.8,
    // and anything above 0.7 is clamped to full by Show. The maximum keeps the bar from moving
    // backwards.
    x_ = std::max(t_ + app->LoadProgress(), x_);
    Show(x_);
}

}  // namespace catnook
