#pragma once

#include <array>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine::ui {
class Image;
}

namespace catnook {

// A row of a game's success or failure marks, filled one by one, and how
// many have been earned (which may pass the row's length).
struct MiniGameMarks {
    std::vector<engine::ui::Image*> marks;
    // Entry 0 empty, 1 filled.
    std::array<engine::SpriteId, 2> icons{engine::kNoSprite, engine::kNoSprite};
    int count = 0;

    // Every mark empty, none earned.
    void Reset();
    // One more earned: the next mark fills and is returned for its
    // animation; nullptr once the row is full.
    engine::ui::Image* Fill();
};

}  // namespace catnook
