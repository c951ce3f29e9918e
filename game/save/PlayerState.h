#pragma once

#include <chrono>
#include <vector>

#include "game/common/Enums.h"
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
#include "game/save/SetupBento.h"
#include "game/save/TutorialCheck.h"

namespace catnook {

// Every piece of the player's progress, as plain data. The game manager owns
// one for the life of the game scene and names its fields through the
// properties of the game's design (`playerHeart` is `PlayerHeart()`); the
// save table says under which key each field is kept.
struct PlayerState {
    using TimePoint = std::chrono::system_clock::time_point;

    int playerHeart = 0;
    // The moment of the last local save; the offline update measures from it.
    TimePoint lastTimeQuit{};
    bool isSoundOn = false;
    bool isMusicOn = false;
    // Rewarded videos counted today.
    int videoCount = 0;
    // The lunch-box design in use.
    int bentoIndex = 0;
    // Today's weather and television rewards taken.
    bool isGotWeatherLove = false;
    bool isGotRewardTv = false;
    // The day the forecast was last rolled; entry 0 of the forecast is today.
    TimePoint timeConfigWeather{};
    std::vector<WeatherType> weathers;
    // The floor and wall patterns in use.
    int playerCurFloorIndex = 0;
    int playerCurWallIndex = 0;
    int playerBedroomFloorIndex = 0;
    int playerBedroomWallIndex = 0;
    int playerRooftopFloorIndex = 0;
    // Owned patterns (one list for the whole house) and bowl variants.
    std::vector<int> playerUnlockFloors;
    std::vector<int> playerUnlockWalls;
    std::vector<int> playerUnlockBowl;
    std::vector<PlayerCat> playerUnlockCat;
    std::vector<PlayerFood> playerFoods;
    // Lock state per area, indexed by AreaType.
    std::vector<PlayerArea> areas;
    std::vector<PlayerLoungeItem> loungeItems;
    std::vector<PlayerGardenItem> gardenItems;
    std::vector<PlayerBedroomItem> bedroomItems;
    std::vector<PlayerRooftopItem> rooftopItems;
    std::vector<PlayerBowlFoodItem> bowlFoodItems;
    // The saved slots of each area.
    PlayerMapData map;
    PlayerFoodFloorData foodFloor;
    PlayerGardenData garden;
    PlayerBedroomData bedroom;
    PlayerRooftopData rooftop;
    PlayerWildCatData playerWildCatData;
    PlayerVisitorData playerVisitorData;
    SetupBento bentoConfig;
    // Lunch-box designs owned; shared by every account of the device.
    std::vector<int> bentoOpens;
    TutorialCheck tutorialCheck;
    // The two people chosen at the first run, and whether they were chosen.
    PlayerCharacterInfo playerCharacterInfo;
    bool isConfigCharacter = false;

    bool operator==(const PlayerState&) const = default;
};

}  // namespace catnook
