#pragma once

#include <array>
#include <vector>

#include "game/common/Enums.h"

namespace catnook {

// Where a person may go in the lounge during one period of the day; entry 0
// is the porch.
struct HumanLoungePosition {
    float probability = 0;
    LoungeItemType type = LoungeItemType::BanChinh;
    bool isPorch = false;
};

// A furniture kind of one of the other areas and its chance.
template <class ItemType>
struct HumanAreaPosition {
    float probability = 0;
    ItemType type{};
};

// The chances of the people's places during one period of the day.
struct HumanPositionConfig {
    static constexpr float kDefaultValueForRooftop = 0.4f;

    std::vector<HumanLoungePosition> lounge;
    std::vector<HumanAreaPosition<BedroomItemType>> bedroom;
    std::vector<HumanAreaPosition<GardenItemType>> garden;
    std::vector<HumanAreaPosition<RooftopItemType>> rooftop;
    float valueForRooftop = kDefaultValueForRooftop;

    // The sum of every entry's chance (1 when the period is well made).
    float Sum() const;
};

// The eight periods of the day, by local hour: 6-7, 8-10, 11-12, 13-16,
// 17-19, 20-21, 22-23 and 0-5.
inline constexpr int kPeriodCount = 8;
using HumanPositionConfigs = std::array<HumanPositionConfig, kPeriodCount>;

// The period of local hour `hour` (0 to 23); throws std::out_of_range ("hour") for another.
int GetConfig(int hour);

// start <= hour < end.
inline bool CheckInHour(int hour, int start, int end) { return start <= hour && hour < end; }

}  // namespace catnook
