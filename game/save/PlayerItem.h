#pragma once

#include "game/save/EnumJson.h"

namespace catnook {

// One owned variant of a piece of furniture of an area.
template <class ItemType>
struct PlayerItem {
    ItemType type{};
    int itemIndex = 0;
    ItemState state = ItemState::Unlock;

    bool operator==(const PlayerItem&) const = default;
};

template <class BasicJson, class ItemType>
void to_json(BasicJson& json, const PlayerItem<ItemType>& record) {
    json = BasicJson::object();
    json["type"] = record.type;
    json["itemIndex"] = record.itemIndex;
    json["state"] = record.state;
}

template <class BasicJson, class ItemType>
void from_json(const BasicJson& json, PlayerItem<ItemType>& record) {
    using engine::json_read::Field;
    using engine::json_read::Read;
    Read(Field(json, "type"), record.type);
    Read(Field(json, "itemIndex"), record.itemIndex);
    Read(Field(json, "state"), record.state);
}

using PlayerLoungeItem = PlayerItem<LoungeItemType>;
using PlayerGardenItem = PlayerItem<GardenItemType>;
using PlayerBedroomItem = PlayerItem<BedroomItemType>;
using PlayerRooftopItem = PlayerItem<RooftopItemType>;

}  // namespace catnook
