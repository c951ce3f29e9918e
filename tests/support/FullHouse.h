#pragma once

#include "game/core/GameManager.h"

namespace testing_support {

// Fills every slot of every area, and sets every property away from its
// new-player value: 30 cats, 15 visitors, a few wild cats, foods and bowls.
// No countdown is at its end, so a load at the same moment changes nothing.
inline void FurnishFullHouse(catnook::GameManager& g) {
    using namespace catnook;
    g.PlayerHeart(123456);
    g.IsSoundOn(false);
    g.IsMusicOn(true);
    g.VideoCount(3);
    g.BentoIndex(2);
    g.IsGotWeatherLove(true);
    g.IsGotRewardTv(true);
    g.Weathers({WeatherType::Rainy, WeatherType::Snow, WeatherType::Cloudy, WeatherType::Sunny, WeatherType::Rainy});
    g.PlayerCurFloorIndex(4);
    g.PlayerCurWallIndex(5);
    g.PlayerBedroomFloorIndex(6);
    g.PlayerBedroomWallIndex(7);
    g.PlayerRooftopFloorIndex(8);
    g.PlayerUnlockFloors({0, 1, 2, 4, 8});
    g.PlayerUnlockWalls({0, 3, 5, 7});
    g.PlayerUnlockBowl({0, 1, 2, 3, 4, 5, 6});
    for (int i = 0; i < 30; ++i) {
        PlayerCat cat{i, 100 * (i + 1), static_cast<PlayerCatState>(i % 4), i % 11, i % 4, {{i % 12, (i + 1) % 12, (i + 2) % 12}, {i, -i, 2 * i}}, i % 2 == 0};
        g.PlayerUnlockCat().push_back(cat);
    }
    g.PlayerFoods({{FoodType::MainDish, 1}, {FoodType::SideDish, 2}, {FoodType::Desert, 3}});
    for (PlayerArea& area : g.Areas()) area.state = AreaState::Unlock;
    auto furnish = [](auto& map, auto& items, int typeCount) {
        for (size_t slot = 0; slot < map.items.size(); ++slot) {
            auto& item = map.items[slot];
            item.isHasItem = true;
            item.type = static_cast<decltype(item.type)>(static_cast<int>(slot) % typeCount);
            item.itemIndex = static_cast<int>(slot) % 3;
            item.putIndex = static_cast<int>(slot);
            items.push_back({item.type, item.itemIndex, ItemState::Equipped});
        }
    };
    g.LoungeItems().clear();
    furnish(g.Map(), g.LoungeItems(), kLoungeItemTypeCount);
    furnish(g.Garden(), g.GardenItems(), kGardenItemTypeCount);
    furnish(g.Bedroom(), g.BedroomItems(), kBedroomItemTypeCount);
    g.RooftopItems().clear();
    furnish(g.Rooftop(), g.RooftopItems(), kRooftopItemTypeCount);
    g.BowlFoodItems({{1, ItemState::Equipped}, {2, ItemState::Unlock}});
    for (FoodInMapItem& bowl : g.FoodFloor().items) {
        bowl = {true, bowl.putIndex % 2 == 0, bowl.putIndex % 5, bowl.putIndex % 4, bowl.putIndex, 3, 4500};
    }
    for (int i = 0; i < 15; ++i)
        g.PlayerVisitorData().data.push_back(
            {static_cast<VisitorType>(i), 900 - i, AreaType::Main, true, i, i % 3, i % 2 == 0, i % 3 == 0});
    for (int i = 0; i < 4; ++i)
        g.PlayerWildCatData().data.push_back({i, 600 + i, AreaType::Garden, i, i % 3, i});
    g.bentoConfig.foodIndex = {2, -1, 5};
    g.bentoConfig.isRewardLoveYet = true;
    g.bentoConfig.timeLeave = "2024/06/01 10:00:00";
    g.bentoOpens = {0, 1, 3};
    g.TutorialCheck().isTutGarden = true;
    g.TutorialCheck().isTutRooftop = true;
}

}  // namespace testing_support
