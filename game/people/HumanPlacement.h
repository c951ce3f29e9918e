#pragma once

#include <functional>

#include "engine/core/Random.h"
#include "game/common/Enums.h"
#include "game/people/HumanPositionConfig.h"

namespace catnook {

// The kind of place a person is sent to: the porch, or a furniture kind of an area.
struct HumanPlace {
    bool isPorch = true;
    AreaType areaType = AreaType::Main;
    int itemType = 0;

    bool operator==(const HumanPlace&) const = default;
    static HumanPlace Porch() { return {}; }
    static HumanPlace On(AreaType area, int itemType) { return {false, area, itemType}; }
};

// Whether an area has a placed item of a kind a person could use.
using HasItem = std::function<bool(AreaType area, int itemType)>;

// Draws a place for a person from one period's chances. Only the porch and
// the kinds the house has take part: r is drawn in [0, 1 - s), s being the
// chances of the kinds it lacks, and the first candidate (lounge, bedroom,
// garden, rooftop, each in its list's order) whose running total passes r
// wins. When none does, the porch.
HumanPlace ChooseHumanPlace(const HumanPositionConfig& config, const HasItem& hasItem, engine::Random& random);

}  // namespace catnook
