#include "engine/app/WindowPlace.h"

#include <algorithm>

namespace engine {
namespace {

// Less than this of a window on a display cannot be grabbed with the mouse.
constexpr int kGripWidth = 100;
constexpr int kGripHeight = 50;

ScreenBox Overlap(const ScreenBox& a, const ScreenBox& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

ScreenBox OntoDisplays(ScreenBox box, const std::vector<ScreenBox>& displays) {
    if (displays.empty()) return box;
    const ScreenBox* best = nullptr;
    long bestArea = -1;
    for (const ScreenBox& display : displays) {
        const ScreenBox shared = Overlap(box, display);
        const long area = static_cast<long>(shared.width) * shared.height;
        if (shared.width >= kGripWidth && shared.height >= kGripHeight && area > bestArea) {
            best = &display;
            bestArea = area;
        }
    }
    if (best) {
        // The title bar sits above the top edge: keep that edge on the display.
        box.y = std::clamp(box.y, best->y, best->y + best->height - kGripHeight);
        return box;
    }
    const ScreenBox& first = displays.front();
    box.width = std::min(box.width, first.width);
    box.height = std::min(box.height, first.height);
    box.x = first.x + (first.width - box.width) / 2;
    box.y = first.y + (first.height - box.height) / 2;
    return box;
}

}  // namespace engine
