/*
 * Fixes the exact JSON text of the save records. The first test turns each record into text
 * through Dump, or a list through JsonHelper::ToJson, and compares whole strings, so field names,
 * field order and enum numbers all count. The second goes the other way: it parses written text
 * back into an equal record and checks that text of the wrong shape raises SaveDataError.
 */
#include <gtest/gtest.h>

#include "engine/storage/Json.h"
#include "game/save/GameConfig.h"
#include "game/save/JsonHelper.h"
#include "game/save/MapConfig.h"
#include "game/save/PlayerCharacterInfo.h"
#include "game/save/PlayerData.h"
#include "game/save/RecordJson.h"

namespace {

using namespace catnook;

// Goes through the record's own conversion to engine::Json, so the text shows the fields in the
// order that conversion adds them.
template <class T>
std::string Dump(const T& record) {
    return engine::DumpJson(engine::Json(record));
}

// Each record's fields in the order the save and the cloud copy use.
TEST(RecordJson, FieldsInDeclarationOrder) {
    struct Case {
        const char* record;
        std::string json;
        std::string expected;
    };
    // Enums are written as numbers, and equal names can differ: AreaState::Unlock is 1 while
    // ItemState::Unlock is 0. Renumbering an enum would change the meaning of saves already
    // written. The records are filled by position, mostly with different numbers per field, so
    // swapping two fields of one type shows up in the text. The default MapConfig and PlayerData
    // rows show that empty lists are written as [] and not left out, and that an unset bento slot
    // is -1.
    const Case cases[] = {
        {"PlayerArea", Dump(PlayerArea{AreaType::Garden, AreaState::Unlock}), R"({"type":2,"state":1})"},
        {"PlayerLoungeItem", Dump(PlayerLoungeItem{LoungeItemType::CauThang, 3, ItemState::Equipped}),
         R"({"type":10,"itemIndex":3,"state":1})"},
        {"PlayerRooftopItem", Dump(PlayerRooftopItem{RooftopItemType::Ten, 0, ItemState::Unlock}),
         R"({"type":1,"itemIndex":0,"state":0})"},
        {"PlayerBowlFoodItem", Dump(PlayerBowlFoodItem{4, ItemState::Equipped}), R"({"bowlIndex":4,"state":1})"},
        {"PlayerGardenData", Dump(PlayerGardenData{{{true, GardenItemType::Leu, 1, 2}}}),
         R"({"items":[{"isHasItem":true,"type":8,"itemIndex":1,"putIndex":2}]})"},
        {"FoodInMapItem", Dump(FoodInMapItem{true, false, 1, 2, 3, 4, 5}),
         R"({"isHasBowl":true,"isHasFood":false,"bowlIndex":1,"foodIndex":2,"putIndex":3,"foodCount":4,"timeExistFood":5})"},
        {"PlayerCat", Dump(PlayerCat{1, 2, PlayerCatState::Eating, 3, 4, {{5, 6, 7}, {8, 9, -1}}, true}),
         R"({"catIndex":1,"timeCount":2,"state":2,"putIndex":3,"foodIndex":4,)"
         R"("game":{"miniGameIndexs":[5,6,7],"timeCounts":[8,9,-1]},"isKhoO":true})"},
        {"PlayerFood", Dump(PlayerFood{FoodType::Desert, 7}), R"({"type":2,"foodIndex":7})"},
        {"PlayerWildCatData", Dump(PlayerWildCatData{{{1, 2, AreaType::Bedroom, 3, 4, 5}}}),
         R"({"data":[{"catIndex":1,"timeCount":2,"areaType":4,"itemType":3,"itemIndex":4,"miniGameIndex":5}]})"},
        {"PlayerVisitorData",
         Dump(PlayerVisitorData{{{VisitorType::Squirrel, 900, AreaType::Main, true, 2, 3, false, true}}}),
         R"({"data":[{"type":13,"timeCount":900,"areaType":0,"isOnItem":true,"itemType":2,"itemIndex":3,)"
         R"("isCanGetLove":false,"isStealOnLeave":true}]})"},
        {"PlayerCharacterInfo", Dump(PlayerCharacterInfo{{{"Mai", HumanType::Female, 2, 1}}}),
         R"({"characterInfos":[{"playerName":"Mai","type":0,"index":2,"skinColorIndex":1}]})"},
        {"TutorialCheck", Dump(TutorialCheck{true, false, true, false}),
         R"({"isTutBento":true,"isTutGarden":false,"isTutBedroom":true,"isTutRooftop":false})"},
        {"SetupBento", Dump(SetupBento{{1, -1, 2}, 2024, 6, 20, true, false, "t"}),
         R"({"foodIndex":[1,-1,2],"year":2024,"month":6,"day":20,"isRewardLoveYet":true,"isHuman2Leave":false,"timeLeave":"t"})"},
        {"GameConfig", Dump(GameConfig{true, false, true, false, 1, 2, 3, 4, 5, 6, 7, "d", {WeatherType::Snow}, {}, {0, 2}}),
         R"({"isSoundOn":true,"isMusicOn":false,"isGotWeatherLove":true,"isGotTvLove":false,"bentoIndex":1,)"
         R"("videoCount":2,"playerFloorIndex":3,"playerWallIndex":4,"playerBedroomFloorIndex":5,)"
         R"("playerBedroomWallIndex":6,"playerRooftopFloorIndex":7,"timeConfigWeather":"d","weathers":[3],)"
         R"("check":{"isTutBento":false,"isTutGarden":false,"isTutBedroom":false,"isTutRooftop":false},"openBento":[0,2]})"},
        {"MapConfig", Dump(MapConfig{}),
         R"({"areas":[],"loungeMapData":{"items":[]},"foodFloorData":{"items":[]},"gardenData":{"items":[]},)"
         R"("bedroomData":{"items":[]},"rooftopData":{"items":[]}})"},
        {"PlayerData", Dump(PlayerData{}),
         R"({"loungeItems":[],"gardenItems":[],"bedroomItems":[],"rooftopItems":[],"bowlFoodItems":[],)"
         R"("playerUnlockCat":[],"playerFoods":[],"playerUnlockBowl":[],"playerUnlockWalls":[],)"
         R"("playerUnlockFloors":[],"playerWildCatData":{"data":[]},"playerVisitorData":{"data":[]},)"
         R"("bentoConfig":{"foodIndex":[-1,-1,-1],"year":0,"month":0,"day":0,"isRewardLoveYet":false,)"
         R"("isHuman2Leave":false,"timeLeave":""}})"},
        {"list wrapper", JsonHelper::ToJson(std::vector<int>{0, 1, 2, 3, 4}), R"({"Items":[0,1,2,3,4]})"},
    };
    // EXPECT_EQ lets the loop go on, so one run reports each record that differs, by name.
    for (const Case& c : cases) EXPECT_EQ(c.json, c.expected) << c.record;
}

// Covers both directions for a full record and for the list wrapper, then two texts that must be
// refused.
TEST(RecordJson, ReadsBackWhatItWrites) {
    // Filled by position in declaration order: the sixth empty list is playerUnlockCat, then come
    // foods, bowls, walls, floors and the wild cats. A field inserted in the middle of PlayerData
    // shifts each value after it.
    const PlayerData data{{{LoungeItemType::Sofa, 1, ItemState::Equipped}}, {}, {}, {}, {}, {}, {{FoodType::SideDish, 2}},
                          {0, 1}, {0}, {0, 3}, {{{1, 2, AreaType::Garden, 3, 4, 5}}}, {}, {}};
    EXPECT_EQ(JsonHelper::Parse<PlayerData>(engine::DumpJson(engine::Json(data))), data);
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[3,1]})"), (std::vector<int>{3, 1}));
    // The second argument turns on the indented form, with four spaces a level and no newline at
    // the end.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1}, true), "{\n    \"Items\": [\n        1\n    ]\n}");
    // The wrapper key is case-sensitive. Lower-case items throws instead of passing for an empty
    // list, which would look like a player who owns nothing.
    EXPECT_THROW(JsonHelper::FromJson<int>(R"({"items":[3]})"), SaveDataError);
    // The text has only foodIndex, with two entries, and lacks the other six fields. Parsing
    // throws and does not return a partly filled record.
    EXPECT_THROW(JsonHelper::Parse<SetupBento>(R"({"foodIndex":[1,2]})"), SaveDataError);
}

}  // namespace
