/*
 * Converts the player's progress between three shapes: the live PlayerState, the records of a
 * CloudCopy, and flat text entries. Saving goes through FromState and then Entries; loading goes
 * through FromEntries and then ApplyTo. A field has to be handled in both FromState and ApplyTo to
 * survive the round trip, and a key that FromEntries looks up has to be spelled as Entries writes
 * it. Moments travel as text and are converted back on the way into the state.
 */
#include "game/account/CloudCopy.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "game/account/DataManager.h"
#include "game/common/GameHelper.h"
#include "game/save/RecordJson.h"

namespace catnook {
namespace {

// Takes any record type that converts to engine::Json, so the three big records and the character
// share one way of becoming text.
std::string JsonText(const auto& record) { return engine::DumpJson(engine::Json(record)); }

}  // namespace

// Leaves the state untouched and copies value by value. Some names differ between the two sides,
// such as isGotRewardTv and isGotTvLove, or map and loungeMapData, so ApplyTo has to mirror the
// same pairs.
CloudCopy CloudCopy::FromState(const PlayerState& s) {
    CloudCopy c;
    c.playerHeart = s.playerHeart;
    c.lastTimeQuit = GameHelper::ConvertDateTimeToString(s.lastTimeQuit);
    c.isConfigCharacter = s.isConfigCharacter;
    c.characterInfo = s.playerCharacterInfo;

    GameConfig& g = c.gameConfig;
    g.weathers = s.weathers;
    g.bentoIndex = s.bentoIndex;
    g.videoCount = s.videoCount;
    g.isMusicOn = s.isMusicOn;
    g.isSoundOn = s.isSoundOn;
    g.playerFloorIndex = s.playerCurFloorIndex;
    g.playerWallIndex = s.playerCurWallIndex;
    g.timeConfigWeather = GameHelper::ConvertDateTimeToString(s.timeConfigWeather);
    g.isGotWeatherLove = s.isGotWeatherLove;
    g.isGotTvLove = s.isGotRewardTv;
    g.check = s.tutorialCheck;
    g.openBento = s.bentoOpens;
    g.playerBedroomFloorIndex = s.playerBedroomFloorIndex;
    g.playerBedroomWallIndex = s.playerBedroomWallIndex;
    g.playerRooftopFloorIndex = s.playerRooftopFloorIndex;

    MapConfig& m = c.mapConfig;
    m.areas = s.areas;
    m.bedroomData = s.bedroom;
    m.gardenData = s.garden;
    m.foodFloorData = s.foodFloor;
    m.loungeMapData = s.map;
    m.rooftopData = s.rooftop;

    PlayerData& p = c.playerData;
    p.loungeItems = s.loungeItems;
    p.gardenItems = s.gardenItems;
    p.bedroomItems = s.bedroomItems;
    p.rooftopItems = s.rooftopItems;
    p.bowlFoodItems = s.bowlFoodItems;
    p.playerFoods = s.playerFoods;
    p.playerUnlockBowl = s.playerUnlockBowl;
    p.playerUnlockCat = s.playerUnlockCat;
    p.playerUnlockFloors = s.playerUnlockFloors;
    p.playerUnlockWalls = s.playerUnlockWalls;
    p.playerVisitorData = s.playerVisitorData;
    p.playerWildCatData = s.playerWildCatData;
    p.bentoConfig = s.bentoConfig;
    return c;
}

// The three big records and the quit moment must all convert, or the copy is refused as a whole. A
// PlayerHeart that is missing or not a number does not refuse it: GetInt turns it into 0.
std::optional<CloudCopy> CloudCopy::FromEntries(const UserDataResult& data) {
    const auto lastTimeQuit = data.find("LastTimeQuit");
    if (lastTimeQuit == data.end()) return std::nullopt;
    CloudCopy c;
    c.lastTimeQuit = lastTimeQuit->second.Value;
    c.playerHeart = DataManager::GetInt(data, "PlayerHeart");
    // The character is optional, so a bad one does not cost the player the rest of the copy. A
    // flag of "1" with an unreadable PlayerCharacter ends as isConfigCharacter false and a default
    // characterInfo.
    if (data.count("IsConfigCharacter")) {
        c.isConfigCharacter = DataManager::GetInt(data, "IsConfigCharacter") == 1;
        if (auto info = DataManager::GetObject<PlayerCharacterInfo>(data, "PlayerCharacter")) c.characterInfo = *info;
        else c.isConfigCharacter = false;
    }
    auto game = DataManager::GetObject<GameConfig>(data, "GameConfig");
    auto map = DataManager::GetObject<MapConfig>(data, "MapConfig");
    auto player = DataManager::GetObject<PlayerData>(data, "PlayerData");
    if (!game || !map || !player || !GameHelper::ConvertStringToDateTime(c.lastTimeQuit)) {
        engine::Log::Error("The cloud copy has a record that cannot be read: it is not used");
        return std::nullopt;
    }
    c.gameConfig = std::move(*game);
    c.mapConfig = std::move(*map);
    c.playerData = std::move(*player);
    return c;
}

// Gives five entries at least and eight with both the tutorial and the character. FromEntries does
// not read "Tutorial" back; CloudCache::Fill looks for it in the data itself.
UserDataEntries CloudCopy::Entries(bool tutorialDone) const {
    UserDataEntries entries = {{"PlayerHeart", std::to_string(playerHeart)},
                               {"LastTimeQuit", lastTimeQuit},
                               {"GameConfig", JsonText(gameConfig)},
                               {"MapConfig", JsonText(mapConfig)},
                               {"PlayerData", JsonText(playerData)}};
    if (tutorialDone) entries.emplace_back("Tutorial", "1");
    if (isConfigCharacter) {
        entries.emplace_back("PlayerCharacter", JsonText(characterInfo));
        entries.emplace_back("IsConfigCharacter", "1");
    }
    return entries;
}

// Copies rather than moves, so the same copy can still be applied or posted afterwards.
void CloudCopy::ApplyTo(PlayerState& s) const {
    const GameConfig& g = gameConfig;
    const MapConfig& m = mapConfig;
    const PlayerData& p = playerData;
    // A copy that did not come through FromEntries may hold text that does not convert; the state
    // then keeps its own quit moment.
    if (auto t = GameHelper::ConvertStringToDateTime(lastTimeQuit)) s.lastTimeQuit = *t;
    s.isSoundOn = g.isSoundOn;
    s.isMusicOn = g.isMusicOn;
    s.bentoIndex = g.bentoIndex;
    s.isGotWeatherLove = g.isGotWeatherLove;
    s.isGotRewardTv = g.isGotTvLove;
    s.bentoConfig = p.bentoConfig;
    s.isConfigCharacter = isConfigCharacter;
    s.playerCharacterInfo = characterInfo;
    s.playerHeart = playerHeart;
    s.playerCurFloorIndex = g.playerFloorIndex;
    s.playerCurWallIndex = g.playerWallIndex;
    s.playerBedroomFloorIndex = g.playerBedroomFloorIndex;
    s.playerBedroomWallIndex = g.playerBedroomWallIndex;
    s.playerRooftopFloorIndex = g.playerRooftopFloorIndex;
    s.map = m.loungeMapData;
    s.foodFloor = m.foodFloorData;
    s.garden = m.gardenData;
    s.bedroom = m.bedroomData;
    s.rooftop = m.rooftopData;
    s.playerUnlockFloors = p.playerUnlockFloors;
    s.playerUnlockWalls = p.playerUnlockWalls;
    s.areas = m.areas;
    s.loungeItems = p.loungeItems;
    s.gardenItems = p.gardenItems;
    s.bedroomItems = p.bedroomItems;
    s.rooftopItems = p.rooftopItems;
    s.bowlFoodItems = p.bowlFoodItems;
    s.weathers = g.weathers;
    s.playerUnlockCat = p.playerUnlockCat;
    s.playerUnlockBowl = p.playerUnlockBowl;
    // FromEntries does not check this text, so even an accepted copy can fail to convert here. The
    // state then keeps its earlier weather moment and still takes the other fields.
    if (auto t = GameHelper::ConvertStringToDateTime(g.timeConfigWeather)) s.timeConfigWeather = *t;
    s.playerWildCatData = p.playerWildCatData;
    s.playerVisitorData = p.playerVisitorData;
    s.playerFoods = p.playerFoods;
    s.videoCount = g.videoCount;
    s.tutorialCheck = g.check;
    s.bentoOpens = g.openBento;
}

}  // namespace catnook
