/*
 * Chains the box's three clips: each end event from anim starts the next one, and the last runs
 * the stored action and hides the box.
 */
#include "game/shop/catbox/UIOpenBox.h"

#include <string_view>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/shop/catbox/BoxAnimation.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"

namespace catnook {

namespace {
void ShowLoves(bool isShow) {
    if (UI::ins && UI::ins->general) UI::ins->general->ShowLoves(isShow);
}
}  // namespace

void UIOpenBox::Awake() {
    anim->onEvent = [this](std::string_view event) {
        if (event == "OnComplete") OnComplete();
        else if (event == "OnComplete1") OnComplete1();
        else if (event == "OnComplete2") OnComplete2();
    };
}

void UIOpenBox::OnShow(std::function<void()> action) {
    a = std::move(action);
    Object().SetActive(true);
    anim->Play(BoxAnimation::kAppear);
    ShowLoves(false);
}

// loopAnim and open must match BoxAnimation's clip names; for an unknown name Play returns false,
// no further event comes and the stored action does not run.
void UIOpenBox::OnComplete() { anim->Play(loopAnim); }

void UIOpenBox::OnComplete1() { anim->Play(open); }

void UIOpenBox::OnComplete2() {
    // The action may open the next window; it runs before the box goes away.
    if (auto action = std::move(a)) action();
    a = {};
    Object().SetActive(false);
    ShowLoves(true);
}

}  // namespace catnook
