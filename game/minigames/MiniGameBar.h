#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace catnook {

class WindowLayout;

// A bar that fills from its left end: an object that clips its fill picture
// to the part shown, at its full width when the bar is full.
struct MiniGameBar {
    engine::GameObject* clip = nullptr;
    float width = 0;

    // The layout's clipping object `name` at its authored (full) width.
    static MiniGameBar Bind(const WindowLayout& layout, const std::string& name);
    // `fill` of the bar shown, kept within 0..1.
    void Set(float fill) const;
};

}  // namespace catnook
