/*
 * Flattens a PlayerState into one JSON object, one entry per property, so a test can compare a
 * state before and after a save with a single equality check. Dates become text first, while lists
 * and records are assigned as they are and need a conversion to engine::Json in scope. A property
 * added to PlayerState stays out of such comparisons until it gets a line here.
 */
#pragma once

#include "engine/storage/Json.h"
#include "game/common/GameHelper.h"
#include "game/save/PlayerState.h"
#include "game/save/RecordJson.h"

namespace testing_support {

// Every saved property of the player state as one JSON value, named as the
// game manager names it, so two states can be compared whole and a
// difference shows by name.
inline engine::Json StateOf(const catnook::PlayerState& s) {
    engine::Json state;
    state["PlayerHeart"] = s.playerHeart;
    // Compared as text, so two times that give the same text count as equal even if their clock
    // values differ.
    state["LastTimeQuit"] = catnook::GameHelper::ConvertDateTimeToString(s.lastTimeQuit);
    state["IsSoundOn"] = s.isSoundOn;
    state["IsMusicOn"] = s.isMusicOn;
    state["VideoCount"] = s.videoCount;
    state["BentoIndex"] = s.bentoIndex;
    state["IsGotWeatherLove"] = s.isGotWeatherLove;
    state["IsGotRewardTv"] = s.isGotRewardTv;
    state["TimeConfigWeather"] = catnook::GameHelper::ConvertDateTimeToString(s.timeConfigWeather);
    state["Weathers"] = s.weathers;
    state["PlayerCurFloorIndex"] = s.playerCurFloorIndex;
    state["PlayerCurWallIndex"] = s.playerCurWallIndex;
    state["PlayerBedroomFloorIndex"] = s.playerBedroomFloorIndex;
    state["PlayerBedroomWallIndex"] = s.playerBedroomWallIndex;
    state["PlayerRooftopFloorIndex"] = s.playerRooftopFloorIndex;
    state["PlayerUnlockFloors"] = s.playerUnlockFloors;
    state["PlayerUnlockWalls"] = s.playerUnlockWalls;
    state["PlayerUnlockBowl"] = s.playerUnlockBowl;
    state["PlayerUnlockCat"] = s.playerUnlockCat;
    state["PlayerFoods"] = s.playerFoods;
    state["Areas"] = s.areas;
    state["LoungeItems"] = s.loungeItems;
    state["GardenItems"] = s.gardenItems;
    state["BedroomItems"] = s.bedroomItems;
    state["RooftopItems"] = s.rooftopItems;
    state["BowlFoodItems"] = s.bowlFoodItems;
    state["Map"] = s.map;
    state["FoodFloor"] = s.foodFloor;
    state["Garden"] = s.garden;
    state["Bedroom"] = s.bedroom;
    state["Rooftop"] = s.rooftop;
    state["PlayerWildCatData"] = s.playerWildCatData;
    state["PlayerVisitorData"] = s.playerVisitorData;
    // JSON names are case-sensitive, so these two keep their small first letter when a test looks
    // them up.
    state["bentoConfig"] = s.bentoConfig;
    state["bentoOpens"] = s.bentoOpens;
    state["TutorialCheck"] = s.tutorialCheck;
    return state;
}

}  // namespace testing_support
