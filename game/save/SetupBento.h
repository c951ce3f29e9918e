#pragma once

#include <array>
#include <chrono>
#include <string>

#include "game/common/Enums.h"

namespace catnook {

// Today's lunch box: three dishes (-1 = empty), the day it is for, and
// whether the partner has left the house for want of one. Every rule that
// reads the clock takes "now" and works on local dates.
struct SetupBento {
    using TimePoint = std::chrono::system_clock::time_point;

    // A box filled after 6:59 is for the next day.
    static constexpr int kForTomorrowAfterHour = 6;
    // From 18:00 on the box's day its dishes pay.
    static constexpr int kRewardAfterHour = 17;
    // Days without a box before the partner leaves, and days away.
    static constexpr int kLeaveDays = 4;

    std::array<int, 3> foodIndex{-1, -1, -1};
    int year = 0;
    int month = 0;
    int day = 0;
    bool isRewardLoveYet = false;
    bool isHuman2Leave = false;
    std::string timeLeave;

    // A box is prepared: some dish is chosen.
    bool IsHasBento() const {
        for (int food : foodIndex)
            if (food != -1) return true;
        return false;
    }
    void Clear() { foodIndex = {-1, -1, -1}; }

    // Dates the box for the day a change at `now` prepares it for.
    void ConfigDate(TimePoint now);
    // The box is for the local day `days` after that of `now` (0 today, 1 tomorrow).
    bool IsDatedIn(TimePoint now, int days) const;
    // The start-up check: a box for neither today nor tomorrow is emptied;
    // the reward is due when today's box holds a dish and it is 18:00 or
    // later. The partner's leaving or return is worked out last. Returns
    // whether the reward is due.
    bool Validate(TimePoint now);
    // The partner away comes back after four days; one at home leaves once
    // more than four days have passed since the start of the box's day.
    void CheckHuman2Leave(TimePoint now);

    bool operator==(const SetupBento&) const = default;
};

}  // namespace catnook
