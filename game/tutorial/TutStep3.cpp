/*
 * Types the card's line twice through one shared routine. The first typing starts with the pop-in
 * and carries no callback; the end of the pop-in starts it over, and only that second run leads to
 * onCompleteAnim.
 */
#include "game/tutorial/TutStep3.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace catnook {

void TutStep3::OnShow() {
    TutStep1::OnShow();
    Type({});
}

void TutStep3::OnCompleteAnim() {
    Type([this] { TutStep1::OnCompleteAnim(); });
}

void TutStep3::Type(std::function<void()> then) { TypeOver(timeFade, std::move(then)); }

void TutStep3::IScroll() { TypeOver(timeWait * static_cast<float>(s.size()), {}); }

void TutStep3::TypeOver(float seconds, std::function<void()> then) {
    // One handle serves every typing, so two never write to the text together.
    typing_.Kill();
    talkTxt->SetText("");
    typing_ = GetWorld()
                  .Tweens()
                  .Number(0, static_cast<float>(s.size()), seconds,
                          [this](float typed) {
                              // Rounded down: at 3.7 the first 3 characters show.
                              talkTxt->SetText(s.substr(0, static_cast<size_t>(std::floor(typed))));
                          })
                  .OnComplete([this, then = std::move(then)] {
                      talkTxt->SetText(s);
                      if (then) then();
                  })
                  .LinkTo(Object());
}

}  // namespace catnook
