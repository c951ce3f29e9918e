#pragma once

#include "game/save/EnumJson.h"

namespace catnook {

// One saved slot of an area map. An empty slot has isHasItem false and its
// other fields mean nothing.
template <class ItemType>
struct MapItem {
    bool isHasItem = false;
    ItemType type{};
    int itemIndex = 0;
    // Slot id of the anchor of the piece that fills this slot.
    int putIndex = 0;

    bool operator==(const MapItem&) const = default;
};

template <class BasicJson, class ItemType>
void to_json(BasicJson& json, const MapItem<ItemType>& record) {
    json = BasicJson::object();
    json["isHasItem"] = record.isHasItem;
    json["type"] = record.type;
    json["itemIndex"] = record.itemIndex;
    json["putIndex"] = record.putIndex;
}

template <class BasicJson, class ItemType>
void from_json(const BasicJson& json, MapItem<ItemType>& record) {
    using engine::json_read::Field;
    using engine::json_read::Read;
    Read(Field(json, "isHasItem"), record.isHasItem);
    Read(Field(json, "type"), record.type);
    Read(Field(json, "itemIndex"), record.itemIndex);
    Read(Field(json, "putIndex"), record.putIndex);
}

using LoungeMapItem = MapItem<LoungeItemType>;
using GardenMapItem = MapItem<GardenItemType>;
using BedroomMapItem = MapItem<BedroomItemType>;
using RooftopMapItem = MapItem<RooftopItemType>;

}  // namespace catnook
