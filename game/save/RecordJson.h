/*
 * Turns the save and cloud records into JSON values and back. The records templated on a furniture
 * kind have their to_json and from_json written out, and the others are given as a type with its
 * field list. Conversion nests: a PlayerData goes through the pairs of its items, cats and guests,
 * so changing the fields of an inner record changes the local save and the cloud copy together.
 * The codecs in SaveCodecs.h rely on these conversions for lists and records.
 */
#pragma once

#include "engine/storage/Json.h"
#include "game/save/EnumJson.h"
#include "game/save/GameConfig.h"
#include "game/save/MapConfig.h"
#include "game/save/PlayerArea.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/PlayerBowlFoodItem.h"
#include "game/save/PlayerCat.h"
#include "game/save/PlayerCharacterInfo.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerFood.h"
#include "game/save/PlayerFoodFloorData.h"
#include "game/save/PlayerItem.h"
#include "game/save/PlayerVisitorData.h"
#include "game/save/PlayerWildCatData.h"
#include "game/save/SetupBento.h"
#include "game/save/TutorialCheck.h"

// The JSON of the save records and the cloud records, fields in the order
// they are declared. Only the code that writes or reads JSON includes this;
// the records themselves are plain. Every file that turns one of these
// records (or their enums) into JSON or back must include it, so that all
// of them use the same readers.
namespace catnook {

// Templated on the furniture kind, so one pair serves the slots of all four furnished areas.
template <class BasicJson, class ItemType>
void to_json(BasicJson& json, const MapItem<ItemType>& record) {
    // Starting from an empty object drops whatever the value held before.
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
    // Keys are spelled by hand here and in to_json, and the compiler cannot compare them: one
    // renamed on a single side is written but no longer found on reading.
    Read(Field(json, "isHasItem"), record.isHasItem);
    // The JSON does not say which area a slot belongs to, so the caller must ask for the right
    // ItemType.
    Read(Field(json, "type"), record.type);
    Read(Field(json, "itemIndex"), record.itemIndex);
    Read(Field(json, "putIndex"), record.putIndex);
}

template <class BasicJson, class ItemType>
void to_json(BasicJson& json, const PlayerAreaMap<ItemType>& record) {
    json = BasicJson::object();
    // Array order carries meaning, since the position is the slot id: the third element is slot 2.
    // Empty slots must therefore be written too, not skipped.
    json["items"] = record.items;
}

template <class BasicJson, class ItemType>
void from_json(const BasicJson& json, PlayerAreaMap<ItemType>& record) {
    engine::json_read::Read(engine::json_read::Field(json, "items"), record.items);
}

template <class BasicJson, class ItemType>
void to_json(BasicJson& json, const PlayerItem<ItemType>& record) {
    json = BasicJson::object();
    json["type"] = record.type;
    json["itemIndex"] = record.itemIndex;
    // ReturnUnplacedToStorage compares an Equipped record with the map by type and itemIndex, so
    // all three fields have to survive the round trip.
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

// For records that are not templates the field list is enough; a field added to a struct must be
// added to its list as well, or it stays out of the JSON.
CATNOOK_JSON_RECORD(PlayerArea, type, state)
CATNOOK_JSON_RECORD(PlayerBowlFoodItem, bowlIndex, state)
CATNOOK_JSON_RECORD(FoodInMapItem, isHasBowl, isHasFood, bowlIndex, foodIndex, putIndex, foodCount, timeExistFood)
CATNOOK_JSON_RECORD(PlayerFoodFloorData, items)
CATNOOK_JSON_RECORD(GameCat, miniGameIndexs, timeCounts)
CATNOOK_JSON_RECORD(PlayerCat, catIndex, timeCount, state, putIndex, foodIndex, game, isKhoO)
CATNOOK_JSON_RECORD(PlayerFood, type, foodIndex)
CATNOOK_JSON_RECORD(PlayerVisitorInfo, type, timeCount, areaType, isOnItem, itemType, itemIndex, isCanGetLove,
                    isStealOnLeave)
CATNOOK_JSON_RECORD(PlayerVisitorData, data)
CATNOOK_JSON_RECORD(PlayerWildCatInfo, catIndex, timeCount, areaType, itemType, itemIndex, miniGameIndex)
CATNOOK_JSON_RECORD(PlayerWildCatData, data)
CATNOOK_JSON_RECORD(CharacterInfo, playerName, type, index, skinColorIndex)
CATNOOK_JSON_RECORD(PlayerCharacterInfo, characterInfos)
CATNOOK_JSON_RECORD(TutorialCheck, isTutBento, isTutGarden, isTutBedroom, isTutRooftop)
CATNOOK_JSON_RECORD(SetupBento, foodIndex, year, month, day, isRewardLoveYet, isHuman2Leave, timeLeave)

// The cloud records.
CATNOOK_JSON_RECORD(GameConfig, isSoundOn, isMusicOn, isGotWeatherLove, isGotTvLove, bentoIndex, videoCount,
                    playerFloorIndex, playerWallIndex, playerBedroomFloorIndex, playerBedroomWallIndex,
                    playerRooftopFloorIndex, timeConfigWeather, weathers, check, openBento)
CATNOOK_JSON_RECORD(MapConfig, areas, loungeMapData, foodFloorData, gardenData, bedroomData, rooftopData)
CATNOOK_JSON_RECORD(PlayerData, loungeItems, gardenItems, bedroomItems, rooftopItems, bowlFoodItems, playerUnlockCat,
                    playerFoods, playerUnlockBowl, playerUnlockWalls, playerUnlockFloors, playerWildCatData,
                    playerVisitorData, bentoConfig)

}  // namespace catnook
