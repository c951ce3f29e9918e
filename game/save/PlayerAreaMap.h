#pragma once

#include <vector>

#include "game/save/MapItem.h"

namespace catnook {

// The saved slots of one furnished area; index = slot id.
template <class ItemType>
struct PlayerAreaMap {
    std::vector<MapItem<ItemType>> items;

    bool operator==(const PlayerAreaMap&) const = default;
};

template <class BasicJson, class ItemType>
void to_json(BasicJson& json, const PlayerAreaMap<ItemType>& record) {
    json = BasicJson::object();
    json["items"] = record.items;
}

template <class BasicJson, class ItemType>
void from_json(const BasicJson& json, PlayerAreaMap<ItemType>& record) {
    engine::json_read::Read(engine::json_read::Field(json, "items"), record.items);
}

using PlayerMapData = PlayerAreaMap<LoungeItemType>;
using PlayerGardenData = PlayerAreaMap<GardenItemType>;
using PlayerBedroomData = PlayerAreaMap<BedroomItemType>;
using PlayerRooftopData = PlayerAreaMap<RooftopItemType>;

}  // namespace catnook
