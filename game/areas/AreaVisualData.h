#pragma once

#include <vector>

#include "game/areas/VisualConfig.h"
#include "game/common/Enums.h"

namespace catnook {

// An item-type configuration that knows its own type.
template <class ItemType>
struct TypedVisualConfig : VisualConfig {
    using Type = ItemType;
    ItemType type{};
};

using LoungeData = TypedVisualConfig<LoungeItemType>;
using BedroomVisualData = TypedVisualConfig<BedroomItemType>;
using RooftopVisualData = TypedVisualConfig<RooftopItemType>;

struct GardenVisualData : TypedVisualConfig<GardenItemType> {
    std::vector<SpriteName> winterIcons;  // by item index, used instead of icons while it snows
};

// An area's item types: data[k] is the configuration of type k, no gaps.
template <class Visual>
struct AreaVisualData {
    using Entry = Visual;
    std::vector<Visual> data;

    const Visual& operator[](typename Visual::Type type) const { return data.at(static_cast<int>(type)); }
};

using MainHomeData = AreaVisualData<LoungeData>;
using GardenData = AreaVisualData<GardenVisualData>;
using BedroomData = AreaVisualData<BedroomVisualData>;
using RooftopData = AreaVisualData<RooftopVisualData>;

}  // namespace catnook
