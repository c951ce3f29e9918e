#pragma once

#include <string>
#include <string_view>

namespace catnook {

// The key strings of the save; the save table says what each holds. Per-user
// keys get the user name appended.
namespace SaveKeys {
inline constexpr std::string_view PlayerHeart = "PlayerHeart";
inline constexpr std::string_view LastTimeQuit = "LastTimeQuit";
inline constexpr std::string_view IsSoundOn = "IsSoundOn";
inline constexpr std::string_view IsMusicOn = "IsMusicOn";
inline constexpr std::string_view VideoInDay = "VideoInDay";
inline constexpr std::string_view BentoIndex = "BentoIndex";
inline constexpr std::string_view IsGotWeatherLove = "IsGotWeatherLove";
inline constexpr std::string_view IsGotTvReward = "IsGotTvReward";
inline constexpr std::string_view FirstTimeConfigWeather = "FirstTimeConfigWeather";
inline constexpr std::string_view WeatherConfig = "WeatherConfig";
inline constexpr std::string_view PlayerFloorPattern = "PlayerFloorPattern";
inline constexpr std::string_view PlayerWallPattern = "PlayerWallPattern";
inline constexpr std::string_view BedroomFloorIndex = "BedroomFloorIndex";
inline constexpr std::string_view BedroomWallIndex = "BedroomWallIndex";
inline constexpr std::string_view RoofTopFloorIndex = "RoofTopFloorIndex";
inline constexpr std::string_view PlayerUnlockFloors = "PlayerUnlockFloors";
inline constexpr std::string_view PlayerUnlockWalls = "PlayerUnlockWalls";
inline constexpr std::string_view PlayerUnlockBowl = "PlayerUnlockBowl";
inline constexpr std::string_view PlayerUnlockCat = "PlayerUnlockCat";
inline constexpr std::string_view PlayerFood = "PlayerFood";
inline constexpr std::string_view PlayerAreaData = "PlayerAreaData";
inline constexpr std::string_view PlayerLoungeItemData = "PlayerLoungeItemData";
inline constexpr std::string_view PlayerGardenItemData = "PlayerGardenItemData";
inline constexpr std::string_view PlayerBedroomItemData = "PlayerBedroomItemData";
inline constexpr std::string_view PlayerRooftopItemData = "PlayerRooftopItemData";
inline constexpr std::string_view PlayerBowlItemData = "PlayerBowlItemData";
inline constexpr std::string_view MapData = "MapData";
inline constexpr std::string_view FoodFloorData = "FoodFloorData";
inline constexpr std::string_view GardenData = "GardenData";
inline constexpr std::string_view BedroomData = "BedroomData";
inline constexpr std::string_view RooftopData = "RooftopData";
inline constexpr std::string_view WildCatInMap = "WildCatInMap";
inline constexpr std::string_view VisitorInMap = "VisitorInMap";
inline constexpr std::string_view ConfigBento = "ConfigBento";
inline constexpr std::string_view BentoOpen = "BentoOpen";
inline constexpr std::string_view IsTutCheck = "IsTutCheck";
inline constexpr std::string_view PlayerCharacter = "PlayerCharacter";
inline constexpr std::string_view IsConfigCharacter = "IsConfigCharacter";
inline constexpr std::string_view IsFirstPlay = "IsFirstPlay";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view IsLogin = "IsLogin";
inline constexpr std::string_view DontShowAgain = "DontShowAgain";
// Followed by the minigame index in decimal.
inline constexpr std::string_view MiniGame = "MiniGame";
inline constexpr std::string_view BatterySaver = "BatterySaver";
// The settings' music and effects volumes, in percent.
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
inline constexpr std::string_view ReducedMotion = "ReducedMotion";
// The interface's text size in percent (100, 125 or 150).
inline constexpr std::string_view TextSize = "TextSize";
// The desktop window's size when the game last closed (not full screen).
inline constexpr std::string_view WindowWidth = "WindowWidth";
inline constexpr std::string_view WindowHeight = "WindowHeight";
// Where its top-left corner was on the desktop, in screen points, and whether it was full screen (1).
inline constexpr std::string_view WindowX = "WindowX";
inline constexpr std::string_view WindowY = "WindowY";
inline constexpr std::string_view WindowFullScreen = "WindowFullScreen";
}  // namespace SaveKeys

// The key text with the user-name suffix.
inline std::string UserKey(std::string_view key, std::string_view userName) {
    std::string text(key);
    text += userName;
    return text;
}

}  // namespace catnook
