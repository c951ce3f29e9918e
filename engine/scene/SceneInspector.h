#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;
class World;
namespace ui {
class Text;
}

// Read-only questions the automation and the test harness ask of a world:
// where a control or a collider is on screen, whether a tap would reach it,
// and a JSON picture of what is active.
class SceneInspector {
public:
    explicit SceneInspector(const World& world) : world_(world) {}

    // An interface object's rect in screen pixels (top-left origin, y down;
    // the bounding box when turned); nothing for world objects.
    std::optional<Rect> ScreenRect(const GameObject& object) const;
    // The world centre of the object's first enabled collider; nothing without one.
    std::optional<Vec2> ColliderWorldCenter(const GameObject& object) const;
    // Whether a tap at the centre of an interface object would reach it: it
    // is active, its centre is on screen, the hit tester is on and the
    // frontmost raycast target there is the object or lies below it.
    bool IsTapReachable(const GameObject& object) const;

    // Every active object, world first then interface, depth-first:
    // {"id", "name", "path", "ui", "position" [x, y] (world or canvas units),
    //  "screen" [x, y] (pixels, the rect's or the collider's centre, when known),
    //  "sortingOrder", "tag", "text" and "sprite" when it has them}.
    nlohmann::ordered_json Dump() const;

    // An interface text as this frame draws it, in screen pixels: its rect,
    // the part its lines cover (outside the rect where it does not fit) and
    // the masks' clip above it, if any.
    struct DrawnText {
        const ui::Text* text = nullptr;
        Rect box;
        Rect extent;
        std::optional<Rect> clip;
    };
    // The texts drawn below `root` (itself included), back to front: active,
    // enabled, not empty and not fully transparent.
    std::vector<DrawnText> DrawnTexts(const GameObject& root) const;

private:
    const World& world_;
};

}  // namespace engine
