/*
 * Runs a partner card through its life: binding hands it its widgets and the people's data,
 * showing it fills in the speaker and starts the pop-in, and the end of the pop-in reports through
 * a virtual method, so a derived card can put more steps before the callback. BindCard comes
 * before the first show.
 */
#include "game/tutorial/TutStep1.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ReducedMotion.h"
#include "game/tutorial/PartnerCard.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void TutStep1::BindCard(TutStep1& card, const WindowLayout& layout, const std::string& name, const HumanData& people) {
    card.people_ = &people;
    card.playerName = &layout.Bind<engine::ui::Text>(name + "/playerName");
    card.avt = &layout.Bind<engine::ui::Image>(name + "/avt");
    card.skin = &layout.Bind<engine::ui::Image>(name + "/skin");
}

void TutStep1::OnShow() {
    Object().SetActive(true);
    if (people_) ShowPerson(*people_, 1, {playerName, avt, skin});
    const float from = ReducedMotion::PopScale(kIntroFromScale);
    Object().SetLocalScale({from, from});
    // Tweens from an earlier show would otherwise drive the same scale as the new one.
    GetWorld().Tweens().KillObject(Object());
    GetWorld().Tweens().Scale(&Object(), 1.0f, kIntroSeconds).OnComplete([this] { OnCompleteAnim(); }).LinkTo(Object());
}

void TutStep1::OnCompleteAnim() {
    if (onCompleteAnim) onCompleteAnim();
}

void TutStep1::Hide() {
    GetWorld().Tweens().KillObject(Object());
    Object().SetActive(false);
}

}  // namespace catnook
