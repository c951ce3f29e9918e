/*
 * Holds one fixed table of the stored keys, with the kind of each, whether a user name follows it,
 * and a check for those that hold JSON. AllSaveKeys lends the whole table out, while FindSaveKey
 * goes from a key as stored, suffix included, back to its row. The check templates turn the
 * exceptions of the JSON reader into text, so a caller can test a value without catching
 * SaveDataError. Nothing here changes after start-up.
 */
#include "game/save/SaveKeys.h"

#include <algorithm>
#include <array>

#include "game/save/JsonHelper.h"
#include "game/save/PlayerArea.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/PlayerBowlFoodItem.h"
#include "game/save/PlayerCat.h"
#include "game/save/PlayerCharacterInfo.h"
#include "game/save/PlayerFood.h"
#include "game/save/PlayerFoodFloorData.h"
#include "game/save/PlayerItem.h"
#include "game/save/PlayerVisitorData.h"
#include "game/save/PlayerWildCatData.h"
#include "game/save/RecordJson.h"
#include "game/save/SetupBento.h"
#include "game/save/TutorialCheck.h"

namespace catnook {

namespace {

// Reads the JSON as a T and drops the result: only whether it throws matters. Empty text means it
// fits. Just SaveDataError becomes text; an exception of another type passes through to the
// caller.
template <class T>
std::string Check(const engine::Json& json) {
    try {
        JsonHelper::Read<T>(json);
        return {};
    } catch (const SaveDataError& e) {
        return e.what();
    }
}

// For keys whose list is stored inside its Wrapper object. A row must use the form its codec
// writes, since Check on a bare record expects another shape.
template <class T>
std::string CheckList(const engine::Json& json) {
    return Check<Wrapper<T>>(json);
}

using K = SaveKeyKind;
namespace k = SaveKeys;

// The array size is deduced from the rows, so a new key needs only a new row. ScrambledFile and
// PlainJson rows carry a check; numbers, dates and pictures have nullptr, so test the pointer
// before calling it.
const std::array kKeys{
    SaveKeyInfo{k::PlayerHeart, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::LastTimeQuit, K::ScrambledDate, true, nullptr},
    SaveKeyInfo{k::IsSoundOn, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::IsMusicOn, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::VideoInDay, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::BentoIndex, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::IsGotWeatherLove, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::IsGotTvReward, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::FirstTimeConfigWeather, K::ScrambledDate, true, nullptr},
    SaveKeyInfo{k::WeatherConfig, K::ScrambledFile, true, &CheckList<WeatherType>},
    SaveKeyInfo{k::PlayerFloorPattern, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::PlayerWallPattern, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::BedroomFloorIndex, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::BedroomWallIndex, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::RoofTopFloorIndex, K::ScrambledInt, true, nullptr},
    SaveKeyInfo{k::PlayerUnlockFloors, K::ScrambledFile, true, &CheckList<int>},
    SaveKeyInfo{k::PlayerUnlockWalls, K::ScrambledFile, true, &CheckList<int>},
    SaveKeyInfo{k::PlayerUnlockBowl, K::ScrambledFile, true, &CheckList<int>},
    SaveKeyInfo{k::PlayerUnlockCat, K::ScrambledFile, true, &CheckList<PlayerCat>},
    SaveKeyInfo{k::PlayerFood, K::ScrambledFile, true, &CheckList<catnook::PlayerFood>},
    SaveKeyInfo{k::PlayerAreaData, K::ScrambledFile, true, &CheckList<PlayerArea>},
    SaveKeyInfo{k::PlayerLoungeItemData, K::ScrambledFile, true, &CheckList<PlayerLoungeItem>},
    SaveKeyInfo{k::PlayerGardenItemData, K::ScrambledFile, true, &CheckList<PlayerGardenItem>},
    SaveKeyInfo{k::PlayerBedroomItemData, K::ScrambledFile, true, &CheckList<PlayerBedroomItem>},
    SaveKeyInfo{k::PlayerRooftopItemData, K::ScrambledFile, true, &CheckList<PlayerRooftopItem>},
    SaveKeyInfo{k::PlayerBowlItemData, K::ScrambledFile, true, &CheckList<PlayerBowlFoodItem>},
    SaveKeyInfo{k::MapData, K::ScrambledFile, true, &Check<PlayerMapData>},
    SaveKeyInfo{k::FoodFloorData, K::ScrambledFile, true, &Check<PlayerFoodFloorData>},
    SaveKeyInfo{k::GardenData, K::ScrambledFile, true, &Check<PlayerGardenData>},
    SaveKeyInfo{k::BedroomData, K::ScrambledFile, true, &Check<PlayerBedroomData>},
    SaveKeyInfo{k::RooftopData, K::ScrambledFile, true, &Check<PlayerRooftopData>},
    SaveKeyInfo{k::WildCatInMap, K::ScrambledFile, true, &Check<PlayerWildCatData>},
    SaveKeyInfo{k::VisitorInMap, K::ScrambledFile, true, &Check<PlayerVisitorData>},
    SaveKeyInfo{k::ConfigBento, K::ScrambledFile, true, &Check<SetupBento>},
    SaveKeyInfo{k::BentoOpen, K::PlainJson, false, &CheckList<int>},
    SaveKeyInfo{k::IsTutCheck, K::PlainJson, true, &Check<TutorialCheck>},
    SaveKeyInfo{k::PlayerCharacter, K::PlainJson, true, &Check<PlayerCharacterInfo>},
    SaveKeyInfo{k::IsConfigCharacter, K::PlainInt, true, nullptr},
    SaveKeyInfo{k::IsFirstPlay, K::PlainInt, true, nullptr},
    SaveKeyInfo{k::Tutorial, K::PlainInt, true, nullptr},
    SaveKeyInfo{k::IsLogin, K::PlainInt, false, nullptr},
    SaveKeyInfo{k::DontShowAgain, K::PlainInt, false, nullptr},
    SaveKeyInfo{k::MiniGame, K::PlainInt, false, nullptr},
    SaveKeyInfo{"SignBoardName.png", K::Picture, false, nullptr},
    SaveKeyInfo{"SignBoardCache.png", K::Picture, false, nullptr},
};

// The empty test is needed because all_of is true for an empty range. Signs and spaces are
// refused, and length is not limited.
bool IsDecimal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The span points into the static table, so it stays valid while the program runs.
std::span<const SaveKeyInfo> AllSaveKeys() { return kKeys; }

// Returns a pointer into the table, or null when no row fits.
const SaveKeyInfo* FindSaveKey(std::string_view storedKey) {
    const SaveKeyInfo* best = nullptr;
    for (const SaveKeyInfo& info : kKeys) {
        if (!storedKey.starts_with(info.name)) continue;
        const std::string_view rest = storedKey.substr(info.name.size());
        // A per-user row takes any suffix, even none: "PlayerHeartanna" gives PlayerHeart. Other
        // rows must match exactly, except MiniGame, which may carry an index: "MiniGame3" fits,
        // "MiniGameX" does not.
        const bool fits = info.perUser || rest.empty() || (info.name == SaveKeys::MiniGame && IsDecimal(rest));
        // The longest fitting name wins, so the answer would not depend on row order if one name
        // began with another.
        if (fits && (!best || info.name.size() > best->name.size())) best = &info;
    }
    return best;
}

}  // namespace catnook
