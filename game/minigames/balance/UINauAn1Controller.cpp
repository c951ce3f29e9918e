/*
 * Empties both lean bars for a new attempt and passes the attempt's time on to the shared time
 * line.
 */
#include "game/minigames/balance/UINauAn1Controller.h"

#include "game/minigames/MiniGameTimeLine.h"

namespace catnook {

void UINauAn1Controller::OnRestartGame() {
    leftIm.Set(0);
    rightIm.Set(0);
}

void UINauAn1Controller::ShowTime(float time, float maxTime) {
    ShowTimeLine(*timeLine, timeLineWidth, *timeLineTxt, time, maxTime);
}

}  // namespace catnook
