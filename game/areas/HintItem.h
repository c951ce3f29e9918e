#pragma once

#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "game/areas/Map.h"

namespace engine {
class World;
class GameObject;
}

namespace catnook {

// The marker of one map position, shown while the player chooses where to
// put something; tapping it (tag "Platform") places the item there.
class HintItem : public engine::Behaviour {
public:
    static constexpr float kArrowHeight = 0.3f;  // the arrow floats this far above the marker
    static constexpr const char* kObjectName = "HintItem";

    // A hidden marker named "HintItem", tagged "Platform", with a tap box
    // over its sprite and an "ArrowObj" child drawn just in front of it.
    static HintItem* Create(engine::World& world, engine::GameObject* parent, int index, engine::Vec2 position,
                            std::string_view sprite, std::string_view arrowSprite, int order);

    // One marker per position of `map`, at the position's place; each
    // position's hintItem is linked to its marker.
    static void CreateForMap(Map& map, engine::World& world, engine::GameObject* parent, std::string_view sprite,
                             std::string_view arrowSprite, int order);

    // Places the chosen item here: from the shop as a pending placement,
    // otherwise by moving the selected item (on the current area).
    void SetVisual();

    int index = 0;  // the slot id it stands for
};

}  // namespace catnook
