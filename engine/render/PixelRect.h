#pragma once

namespace engine {

// A rectangle in pixels (y down): on screen for clipping, in a picture for what changed.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
};

}  // namespace engine
