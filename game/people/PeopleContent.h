#pragma once

#include "game/people/HumanData.h"
#include "game/people/HumanPositionConfig.h"

namespace catnook {

// The people's authored data: how they look (content/people/people.json)
// and where they go by the hour (content/people/periods.json).
struct PeopleContent {
    static constexpr const char* kLooksFile = "people/people.json";
    static constexpr const char* kPeriodsFile = "people/periods.json";

    HumanData humanData;
    HeadData maleHead;
    HeadData femaleHead;
    HumanPositionConfigs positionConfigs;

    const HeadData& Heads(HumanType type) const { return type == HumanType::Male ? maleHead : femaleHead; }
};

}  // namespace catnook
