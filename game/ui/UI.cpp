#include "game/ui/UI.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

UI* UI::ins = nullptr;
bool UI::isOnShowUI = false;

namespace {
void Run(const std::function<void()>& action) {
    if (action) action();
}

void CheckAreaType(AreaType areaType) {
    if (static_cast<int>(areaType) < 0 || static_cast<int>(areaType) >= kAreaTypeCount)
        throw std::out_of_range("areaType");
}
}  // namespace

UI::UI(float timeFlash, Hooks hooks) : timeFlash(timeFlash), hooks_(std::move(hooks)) {
    if (!(timeFlash > kFlashIn))
        throw std::invalid_argument("timeFlash must be longer than the 0.1 s fade-in");
}

UI::~UI() {
    if (ins == this) {
        ins = nullptr;
        isOnShowUI = false;
    }
}

void UI::Bind(const WindowLayout& layout) { flashIm = &layout.Bind<engine::ui::Image>("flashIm"); }

void UI::OnStart(AreaType /*areaType*/) {
    ins = this;
    ShowFlashOnStart();
    GetWorld()
        .Tweens()
        .DelayedCall(
            kHiddenOnStartDelay,
            [this] {
                if (popup) popup->HiddenOnStart();
            },
            true)
        .LinkTo(Object());
}

void UI::ShowFlashOnStart() {
    flashTween_.Kill();
    flashIm->Object().SetActive(true);
    flashIm->SetAlpha(1);
}

void UI::FadeOnStart() {
    // Whatever a flash meant to do under the cover happens now: the house is still white.
    RunPendingAtWhite();
    flashTween_.Kill();
    flashTween_ = GetWorld()
                      .Tweens()
                      .Fade(flashIm, 0, kStartFadeOut)
                      .SetUnscaled()
                      .OnComplete([this] { flashIm->Object().SetActive(false); });
}

void UI::PlayFlash(std::function<void()> callBack) { Flash({std::move(callBack)}); }

void UI::PlayFlash(AreaType areaType, std::function<void()> callBack) {
    CheckAreaType(areaType);
    Flash({[this, areaType] { Open(areaType); }, std::move(callBack)});
}

void UI::PlayFlash2(AreaType areaType, std::function<void()> callBack) {
    CheckAreaType(areaType);
    Flash({std::move(callBack), [this, areaType] { Open(areaType); }});
}

void UI::Flash(std::vector<std::function<void()>> atWhite) {
    // A flash started over a running one takes over what that one has not
    // done yet, so no area switch is lost and all of them happen under white.
    for (auto& action : atWhite) pendingAtWhite_.push_back(std::move(action));
    flashTween_.Kill();
    flashIm->Object().SetActive(true);

    // Unscaled: a minigame's help window stops game time and the white must still go away.
    engine::TweenManager& tweens = GetWorld().Tweens();
    engine::SequenceHandle flash = tweens.NewSequence();
    flash.Append(tweens.Fade(flashIm, 1, kFlashIn))
        .AppendCallback([this] { RunPendingAtWhite(); })
        .AppendInterval(kFlashHold)
        .Append(tweens.Fade(flashIm, 0, timeFlash - kFlashIn))
        .AppendCallback([this] { flashIm->Object().SetActive(false); });
    flash.SetUnscaled().LinkTo(Object());
    flashTween_ = flash;
}

void UI::RunPendingAtWhite() {
    const auto actions = std::exchange(pendingAtWhite_, {});
    for (const auto& action : actions) Run(action);
}

void UI::Open(AreaType areaType) {
    CheckAreaType(areaType);
    const int index = static_cast<int>(areaType);
    if (hooks_.setController) hooks_.setController(areaType);
    for (int i = 0; i < kAreaTypeCount; ++i) {
        if (engine::GameObject* screen = areaScreens[static_cast<size_t>(i)]) screen->SetActive(i == index);
    }
}

void UI::OnShowMiniGame() {
    Run(hooks_.hiddenMap);
    Run(hooks_.hiddenHuman);
    Object().SetActive(false);
}

void UI::OnCloseMiniGame() {
    PlayFlash();
    Run(hooks_.playHomeMusic);
    Run(hooks_.showMap);
    Run(hooks_.onShowHuman);
    Run(hooks_.hideBanner);
    Object().SetActive(true);
}

void UI::PlayAudio(ClipType clip) const {
    if (hooks_.playAudio) hooks_.playAudio(clip);
}

}  // namespace catnook
