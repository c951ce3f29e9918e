/*
 * Writes one fixed, fully populated house into a PlayerState, deriving most list values from the
 * loop index so that neighbours differ and each run gives the same state. Some lists are assigned
 * or cleared first, but cats, visitors and wild cats are appended, so it expects a new state: a
 * second call would add them again.
 */
#pragma once

#include "game/common/Enums.h"
#include "game/save/PlayerState.h"

namespace testing_support {

// Fills every slot of every area, and sets every property away from its
// new-player value: 30 cats, 15 visitors, a few wild cats, foods and bowls.
// No countdown is at its end, so a load at the same moment changes nothing.
inline void FurnishFullHouse(catnook::PlayerState& s) {
    using namespace catnook;
    s.playerHeart = 123456;
    s.isSoundOn = false;
    s.isMusicOn = true;
    s.videoCount = 3;
    s.bentoIndex = 2;
    s.isGotWeatherLove = true;
    s.isGotRewardTv = true;
    s.weathers = {WeatherType::Rainy, WeatherType::Snow, WeatherType::Cloudy, WeatherType::Sunny, WeatherType::Rainy};
    s.playerCurFloorIndex = 4;
    s.playerCurWallIndex = 5;
    s.playerBedroomFloorIndex = 6;
    s.playerBedroomWallIndex = 7;
    s.playerRooftopFloorIndex = 8;
    s.playerUnlockFloors = {0, 1, 2, 4, 8};
    s.playerUnlockWalls = {0, 3, 5, 7};
    s.playerUnlockBowl = {0, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 30; ++i) {
        // For i = 5 this gives 5, 600, state 1, 5, 1, the triples {5, 6, 7} and {5, -5, 10}, and
        // false.
        PlayerCat cat{i, 100 * (i + 1), static_cast<PlayerCatState>(i % 4), i % 11, i % 4, {{i % 12, (i + 1) % 12, (i + 2) % 12}, {i, -i, 2 * i}}, i % 2 == 0};
        s.playerUnlockCat.push_back(cat);
    }
    s.playerFoods = {{FoodType::MainDish, 1}, {FoodType::SideDish, 2}, {FoodType::Desert, 3}};
    for (PlayerArea& area : s.areas) area.state = AreaState::Unlock;
    // Generic because the areas have different map and item types; decltype recovers each area's
    // own enum for the cast. The remainder keeps the type below typeCount: slot 7 with a count of
    // 5 gets type 2, itemIndex 1 and putIndex 7.
    auto furnish = [](auto& map, auto& items, int typeCount) {
        for (size_t slot = 0; slot < map.items.size(); ++slot) {
            auto& item = map.items[slot];
            item.isHasItem = true;
            item.type = static_cast<decltype(item.type)>(static_cast<int>(slot) % typeCount);
            item.itemIndex = static_cast<int>(slot) % 3;
            item.putIndex = static_cast<int>(slot);
            // The same piece also goes into the owned list as Equipped, so map and list agree,
            // with one entry per slot even when type and index repeat.
            items.push_back({item.type, item.itemIndex, ItemState::Equipped});
        }
    };
    // furnish appends, so pieces already in the list would stay beside the new ones without this.
    s.loungeItems.clear();
    furnish(s.map, s.loungeItems, kLoungeItemTypeCount);
    furnish(s.garden, s.gardenItems, kGardenItemTypeCount);
    furnish(s.bedroom, s.bedroomItems, kBedroomItemTypeCount);
    s.rooftopItems.clear();
    furnish(s.rooftop, s.rooftopItems, kRooftopItemTypeCount);
    s.bowlFoodItems = {{1, ItemState::Equipped}, {2, ItemState::Unlock}};
    for (FoodInMapItem& bowl : s.foodFloor.items) {
        // The right side is built from the old bowl before the assignment, so putIndex survives. A
        // putIndex of 6 gives {true, true, 1, 2, 6, 3, 4500}.
        bowl = {true, bowl.putIndex % 2 == 0, bowl.putIndex % 5, bowl.putIndex % 4, bowl.putIndex, 3, 4500};
    }
    // The second value runs from 900 down to 886, so it stays well above zero for all 15.
    for (int i = 0; i < 15; ++i)
        s.playerVisitorData.data.push_back(
            {static_cast<VisitorType>(i), 900 - i, AreaType::Main, true, i, i % 3, i % 2 == 0, i % 3 == 0});
    for (int i = 0; i < 4; ++i)
        s.playerWildCatData.data.push_back({i, 600 + i, AreaType::Garden, i, i % 3, i});
    s.bentoConfig.foodIndex = {2, -1, 5};
    s.bentoConfig.isRewardLoveYet = true;
    s.bentoConfig.timeLeave = "2024/06/01 10:00:00";
    s.bentoOpens = {0, 1, 3};
    s.tutorialCheck.isTutGarden = true;
    s.tutorialCheck.isTutRooftop = true;
}

}  // namespace testing_support
