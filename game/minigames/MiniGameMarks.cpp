/*
 * Fills a row of marks from the front. count keeps rising past the end: the fourth Fill on a row
 * of three returns nullptr and leaves count at 4.
 */
#include "game/minigames/MiniGameMarks.h"

#include "engine/ui/Image.h"

namespace catnook {

void MiniGameMarks::Reset() {
    count = 0;
    for (engine::ui::Image* mark : marks) mark->SetSprite(icons[0]);
}

engine::ui::Image* MiniGameMarks::Fill() {
    engine::ui::Image* mark = count < static_cast<int>(marks.size()) ? marks[static_cast<size_t>(count)] : nullptr;
    if (mark) mark->SetSprite(icons[1]);
    ++count;
    return mark;
}

}  // namespace catnook
