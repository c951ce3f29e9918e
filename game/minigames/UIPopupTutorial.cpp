/*
 * Pops a help page open and shut and freezes the game in between. One tween handle serves both
 * directions, so starting either animation cancels the other along with its completion step. Time
 * stops only when opening completes and resumes as soon as closing begins; the stored action waits
 * until the page is hidden.
 */
#include "game/minigames/UIPopupTutorial.h"

#include <utility>

#include "engine/anim/Ease.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/AudioManager.h"

namespace catnook {

void UIPopupTutorial::Awake() {
    closeBtn->AddListener([this] { OnClose(); });
}

float UIPopupTutorial::OpenScale() const {
    // An upright screen is narrower than the page.
    const float width = anim->Rect() ? anim->Rect()->Size().x : 0;
    // On a canvas 640 wide the room is 640 - 40 = 600, so a page 1000 wide opens at 0.6 and one
    // 500 wide at 1. The width test below also keeps an unsized page from dividing by zero.
    const float room = GetWorld().Canvas().Size().x - 2 * kMargin;
    return width > room && width > 0 ? room / width : 1.0f;
}

void UIPopupTutorial::OnShow(std::function<void()> action) {
    // Opening again before the page has closed replaces the earlier action, which then never runs.
    // An empty action is allowed, as the help button in play passes one.
    onClose = std::move(action);
    Object().SetActive(true);
    const float open = OpenScale();
    anim->SetLocalScale(open * kClosedScale);
    animTween_.Kill();
    // Real time: the page must open and close whatever the game's time does.
    animTween_ = GetWorld()
                     .Tweens()
                     .Scale(anim, open, kOpenSeconds)
                     .SetEase(engine::Ease::OutBack)
                     .SetUnscaled()
                     .LinkTo(Object())
                     .OnComplete([this] { OnShowComplete(); });
}

void UIPopupTutorial::OnShowComplete() { GetWorld().Time().SetTimeScale(0); }

void UIPopupTutorial::OnClose() {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Click);
    // Closed before it finished opening: the time must not stop afterwards.
    animTween_.Kill();
    // Restored before the closing animation, so the game already moves while the page shrinks.
    GetWorld().Time().SetTimeScale(1);
    animTween_ = GetWorld()
                     .Tweens()
                     .Scale(anim, OpenScale() * kClosedScale, kCloseSeconds)
                     .SetEase(engine::Ease::InBack)
                     .SetUnscaled()
                     .LinkTo(Object())
                     .OnComplete([this] { OnCloseComplete(); });
}

void UIPopupTutorial::OnCloseComplete() {
    // The action is taken out and the page hidden before it is called, so an action that opens
    // this page again keeps its new action and its visible page.
    const auto action = std::exchange(onClose, nullptr);
    Object().SetActive(false);
    if (action) action();
}

}  // namespace catnook
