/*
 * Animates a speech bubble in and out and fills in its speaker and text. Showing and hiding both
 * begin by stopping the object's running tweens, so whichever was asked for last wins. Scale
 * carries the motion; with reduced motion the alpha does the work, and the object is switched off
 * when the hiding ends.
 */
#include "game/tutorial/UICharacterMessage.h"

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ReducedMotion.h"
#include "game/tutorial/PartnerCard.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

UICharacterMessage& UICharacterMessage::Bind(const WindowLayout& layout, const std::string& name,
                                             const HumanData& people) {
    engine::GameObject& root = layout.BindObject(name);
    auto* bubble = root.AddComponent<UICharacterMessage>();
    bubble->people_ = &people;
    bubble->playerName = &layout.Bind<engine::ui::Text>(name + "/playerName");
    bubble->avt = &layout.Bind<engine::ui::Image>(name + "/avt");
    bubble->skin = &layout.Bind<engine::ui::Image>(name + "/skin");
    bubble->talkTxt = &layout.Bind<engine::ui::Text>(name + "/talkTxt");
    bubble->anim = &layout.Bind<engine::AlphaGroup>(name);
    return *bubble;
}

void UICharacterMessage::OnShow(bool isMain, const std::string& message) {
    // A hide still running would otherwise go on shrinking the bubble and switch it off after this
    // show.
    GetWorld().Tweens().KillObject(Object());
    Object().SetActive(true);
    const float from = ReducedMotion::PopScale(kShowFromScale);
    Object().SetLocalScale({from, from});
    GetWorld().Tweens().Scale(&Object(), 1.0f, kShowSeconds).LinkTo(Object());
    // Without the pop it fades in instead.
    if (from == 1.0f) {
        // A start scale of 1 means there is no growth to see, so the alpha runs from 0 to 1 over
        // the same 0.15 s.
        anim->SetAlpha(0);
        GetWorld().Tweens().Fade(anim, 1, kShowSeconds).LinkTo(Object());
    } else {
        // An earlier hide may have left the bubble transparent.
        anim->SetAlpha(1);
    }
    // Person 0 is the player and person 1 the partner.
    if (!isTest && people_) ShowPerson(*people_, isMain ? 0 : 1, {playerName, avt, skin});
    talkTxt->SetText(message);
}

void UICharacterMessage::PlayHideAnim() {
    if (!Object().ActiveSelf()) return;
    GetWorld().Tweens().KillObject(Object());
    GetWorld().Tweens().Fade(anim, 0, kHideSeconds).LinkTo(Object());
    // The fade and the scale last the same 0.2 s, so one completion is enough to hide the bubble.
    GetWorld().Tweens().Scale(&Object(), ReducedMotion::PopScale(kHideToScale), kHideSeconds).OnComplete([this] { OnHide(); }).LinkTo(Object());
}

void UICharacterMessage::OnHide() { Object().SetActive(false); }

}  // namespace catnook
