/*
 * Turns a time left into the width of a clipped bar and a short text.
 */
#include "game/minigames/MiniGameTimeLine.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace catnook {

std::string TimeLineText(float time) {
    if (time <= 0) return "0:0";
    // From whole hundredths, so 5.07 s (a hair under in floats) still reads 5:7.
    const int hundredths = static_cast<int>(time * 100);
    // 12.5 s is 1250 hundredths, split into 12 and 50; under a hundredth of a second, both parts
    // are 0 and the text is again "0:0".
    return std::to_string(hundredths / 100) + ":" + std::to_string(hundredths % 100);
}

void ShowTimeLine(engine::GameObject& timeLine, float width, engine::ui::Text& text, float time, float maxTime) {
    // Clamping keeps the bar within its full width when time exceeds maxTime, and at zero width
    // when time is negative. A maxTime of 0 skips the division and shows an empty bar.
    const float fill = maxTime > 0 ? std::clamp(time / maxTime, 0.0f, 1.0f) : 0.0f;
    engine::ui::RectTransform* rect = timeLine.Rect();
    rect->SetSize({width * fill, rect->Size().y});
    text.SetText(TimeLineText(time));
}

}  // namespace catnook
