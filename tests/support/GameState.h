#pragma once

#include "engine/storage/Json.h"
#include "game/common/GameHelper.h"
#include "game/core/GameManager.h"
#include "game/save/RecordJson.h"

namespace testing_support {

// Every saved property of the manager as one JSON value, so two states can
// be compared whole and a difference shows by name.
inline engine::Json StateOf(const catnook::GameManager& g) {
    engine::Json state;
    state["PlayerHeart"] = g.PlayerHeart();
    state["LastTimeQuit"] = catnook::GameHelper::ConvertDateTimeToString(g.LastTimeQuit());
    state["IsSoundOn"] = g.IsSoundOn();
    state["IsMusicOn"] = g.IsMusicOn();
    state["VideoCount"] = g.VideoCount();
    state["BentoIndex"] = g.BentoIndex();
    state["IsGotWeatherLove"] = g.IsGotWeatherLove();
    state["IsGotRewardTv"] = g.IsGotRewardTv();
    state["TimeConfigWeather"] = catnook::GameHelper::ConvertDateTimeToString(g.TimeConfigWeather());
    state["Weathers"] = g.Weathers();
    state["PlayerCurFloorIndex"] = g.PlayerCurFloorIndex();
    state["PlayerCurWallIndex"] = g.PlayerCurWallIndex();
    state["PlayerBedroomFloorIndex"] = g.PlayerBedroomFloorIndex();
    state["PlayerBedroomWallIndex"] = g.PlayerBedroomWallIndex();
    state["PlayerRooftopFloorIndex"] = g.PlayerRooftopFloorIndex();
    state["PlayerUnlockFloors"] = g.PlayerUnlockFloors();
    state["PlayerUnlockWalls"] = g.PlayerUnlockWalls();
    state["PlayerUnlockBowl"] = g.PlayerUnlockBowl();
    state["PlayerUnlockCat"] = g.PlayerUnlockCat();
    state["PlayerFoods"] = g.PlayerFoods();
    state["Areas"] = g.Areas();
    state["LoungeItems"] = g.LoungeItems();
    state["GardenItems"] = g.GardenItems();
    state["BedroomItems"] = g.BedroomItems();
    state["RooftopItems"] = g.RooftopItems();
    state["BowlFoodItems"] = g.BowlFoodItems();
    state["Map"] = g.Map();
    state["FoodFloor"] = g.FoodFloor();
    state["Garden"] = g.Garden();
    state["Bedroom"] = g.Bedroom();
    state["Rooftop"] = g.Rooftop();
    state["PlayerWildCatData"] = g.PlayerWildCatData();
    state["PlayerVisitorData"] = g.PlayerVisitorData();
    state["bentoConfig"] = g.bentoConfig;
    state["bentoOpens"] = g.bentoOpens;
    state["TutorialCheck"] = g.TutorialCheck();
    return state;
}

}  // namespace testing_support
