/*
 * Covers the house in white while the save loads, and switches areas and brings minigames back
 * behind the same white image. Work meant for full white waits in one list: PlayFlash and
 * PlayFlash2 add to it, and the flash's callback or FadeOnStart empties it. Open then updates the
 * game manager, swaps the area screens and raises onOpen, in that order. The start cover and the
 * flashes share flashIm and flashTween_, so Bind must run before OnStart.
 */
#include "game/ui/UI.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/common/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/IController.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UISaveNotice.h"
#include "game/ui/WhiteFlash.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {
// Calling an empty std::function throws, and PlayFlash's callBack is empty by default.
void Run(const std::function<void()>& action) {
    if (action) action();
}

IController* CurrentArea() { return GameManager::ins ? GameManager::ins->GetController() : nullptr; }

// PlayFlash and PlayFlash2 check before queueing, so a bad value throws at the caller and not
// halfway through a flash.
void CheckAreaType(AreaType areaType) {
    if (static_cast<int>(areaType) < 0 || static_cast<int>(areaType) >= kAreaTypeCount)
        throw std::out_of_range("areaType");
}
}  // namespace

UI::UI(float flashTime) : timeFlash(flashTime) {
    // Flash fades out for timeFlash - kFlashIn, so 0.5 leaves 0.4 s. The negated test also rejects
    // NaN.
    if (!(timeFlash > kFlashIn))
        throw std::invalid_argument("timeFlash must be longer than the 0.1 s fade-in");
}

void UI::Bind(const WindowLayout& layout) { flashIm = &layout.Bind<engine::ui::Image>("flashIm"); }

void UI::OnStart(AreaType /*areaType*/) {
    Publish();
    ShowFlashOnStart();
    GetWorld()
        .Tweens()
        .DelayedCall(
            kHiddenOnStartDelay,
            [this] {
                // Read when the delay ends, so a popup wired after OnStart still counts.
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
    if (saveNotice) saveNotice->ShowIfUnsaved();
}

void UI::PlayFlash(std::function<void()> callBack) { Flash({std::move(callBack)}); }

void UI::PlayFlash(AreaType areaType, std::function<void()> callBack) {
    CheckAreaType(areaType);
    // The area opens first, so callBack already runs in the new area.
    Flash({[this, areaType] { Open(areaType); }, std::move(callBack)});
}

void UI::PlayFlash2(AreaType areaType, std::function<void()> callBack) {
    CheckAreaType(areaType);
    // Reversed order: callBack still runs in the old area.
    Flash({std::move(callBack), [this, areaType] { Open(areaType); }});
}

void UI::Flash(std::vector<std::function<void()>> atWhite) {
    // A flash started over a running one takes over what that one has not
    // done yet, so no area switch is lost and all of them happen under white.
    for (auto& action : atWhite) pendingAtWhite_.push_back(std::move(action));
    // Unscaled: a minigame's help window stops game time and the white must still go away.
    PlayWhiteFlash(flashTween_, *flashIm, Object(),
                   {.fadeIn = kFlashIn, .hold = kFlashHold, .fadeOut = timeFlash - kFlashIn, .fromAlpha = {}, .unscaled = true},
                   [this] { RunPendingAtWhite(); });
}

void UI::RunPendingAtWhite() {
    // Taken out before running: an action that starts another flash then appends to a fresh list,
    // not to the one being walked.
    const auto actions = std::exchange(pendingAtWhite_, {});
    for (const auto& action : actions) Run(action);
}

void UI::Open(AreaType areaType) {
    CheckAreaType(areaType);
    if (GameManager::ins) GameManager::ins->SetController(areaType);
    ShowAreaScreen(areaType);
    onOpen.Invoke(areaType);
}

void UI::ShowAreaScreen(AreaType areaType) {
    CheckAreaType(areaType);
    const int index = static_cast<int>(areaType);
    for (int i = 0; i < kAreaTypeCount; ++i) {
        // Null slots are skipped, so opening an area without a screen just hides the others.
        if (engine::GameObject* screen = areaScreens[static_cast<size_t>(i)]) screen->SetActive(i == index);
    }
}

void UI::OnShowMiniGame() {
    if (IController* area = CurrentArea()) area->HiddenMap();
    onShowMiniGame.Invoke();
    // Last, so handlers of onShowMiniGame run before the interface is switched off.
    Object().SetActive(false);
}

void UI::OnCloseMiniGame() {
    PlayFlash();
    if (AudioManager::ins) AudioManager::ins->PlayHomeMusic();
    if (IController* area = CurrentArea()) area->ShowMap();
    onCloseMiniGame.Invoke();
    Object().SetActive(true);
}

void UI::PlayAudio(ClipType clip) const {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(clip);
}

}  // namespace catnook
