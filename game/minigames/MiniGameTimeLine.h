#pragma once

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace catnook {

// The time bar of the timed games: `timeLine` clips the fill to the share of
// the time left (its full width is `width`), `text` shows the time.
void ShowTimeLine(engine::GameObject& timeLine, float width, engine::ui::Text& text, float time, float maxTime);
// The time as the bar shows it: whole seconds, ":", hundredths, without
// leading zeros (12.5 s is "12:50", 5.07 s "5:7"); "0:0" when none is left.
std::string TimeLineText(float time);

}  // namespace catnook
