#pragma once

#include "engine/render/Image.h"

namespace catnook {

// One stored state of the canvas, a slot of the undo ring.
struct SnapshotData {
    engine::Image image;

    // Frees the pixels; the next copy into the slot takes them again.
    void Release() {
        image.rgba.clear();
        image.rgba.shrink_to_fit();
    }
};

}  // namespace catnook
