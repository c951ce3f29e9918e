#pragma once

#include <string>

#include "engine/anim/TweenHandle.h"
#include "game/tutorial/TutStep1.h"

namespace catnook {

// The partner's card before the feeding part: it types its line, and when
// its pop-in ends it types the line once more; then `onCompleteAnim` runs.
class TutStep3 : public TutStep1 {
public:
    engine::ui::Text* talkTxt = nullptr;
    std::string s = "I think Gray is hungry now.\nWe should feed her with some food!";
    // Seconds to type the whole line.
    float timeFade = 2.0f;
    // Seconds after each character, typed one at a time (IScroll).
    float timeWait = 0.1f;

    void OnShow() override;
    void OnCompleteAnim() override;
    // Types `s` one character at a time, timeWait apart.
    void IScroll();

private:
    // Empties the text and types `s` over timeFade, then runs `then`.
    void Type(std::function<void()> then);
    void TypeOver(float seconds, std::function<void()> then);
    engine::TweenHandle typing_;
};

}  // namespace catnook
