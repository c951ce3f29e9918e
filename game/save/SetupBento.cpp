/*
 * Works out which local day a lunch box is for, whether its reward is due, and when the partner
 * leaves or comes back. ConfigDate stores the date, IsDatedIn compares against it, and Validate
 * empties a stale box before handing over to CheckHuman2Leave. Emptying resets the dishes alone,
 * so the old date stays behind for the leaving count.
 */
#include "game/save/SetupBento.h"

#include <ctime>

#include "game/common/GameHelper.h"

namespace catnook {

namespace {

std::tm Local(SetupBento::TimePoint t) {
    const std::time_t time = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

// Here sys_days is only a counter of local calendar days, not a moment in time. Adding to it rolls
// over month and year ends.
std::chrono::sys_days LocalDay(SetupBento::TimePoint t) {
    const std::tm local = Local(t);
    return std::chrono::sys_days(std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                                             std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                                             std::chrono::day(static_cast<unsigned>(local.tm_mday))});
}

// Local midnight at the start of a calendar day.
SetupBento::TimePoint StartOf(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    // With -1 mktime decides itself whether summer time applies; the zero from the initialiser
    // would claim it does not.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

void SetupBento::ConfigDate(TimePoint now) {
    // Whole hours are compared: 6:59 gives 6 and stays today, while 7:00 on 31 January dates the
    // box 1 February.
    const int ahead = Local(now).tm_hour > kForTomorrowAfterHour ? 1 : 0;
    const std::chrono::year_month_day date(LocalDay(now) + std::chrono::days(ahead));
    year = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
}

bool SetupBento::IsDatedIn(TimePoint now, int days) const {
    const std::chrono::year_month_day date(LocalDay(now) + std::chrono::days(days));
    return static_cast<int>(date.year()) == year && static_cast<int>(static_cast<unsigned>(date.month())) == month &&
           static_cast<int>(static_cast<unsigned>(date.day())) == day;
}

bool SetupBento::Validate(TimePoint now) {
    bool isCanReward = false;
    if (!IsDatedIn(now, 0) && !IsDatedIn(now, 1)) {
        Clear();
    } else {
        isCanReward = IsDatedIn(now, 0) && Local(now).tm_hour > kRewardAfterHour && IsHasBento() && !isRewardLoveYet;
    }
    CheckHuman2Leave(now);
    return isCanReward;
}

void SetupBento::CheckHuman2Leave(TimePoint now) {
    if (isHuman2Leave) {
        const auto left = GameHelper::ConvertStringToDateTime(timeLeave);
        // An unreadable leaving time (a damaged save) starts the four days
        // now, so the partner is neither stuck away nor home at once.
        if (!left)
            timeLeave = GameHelper::ConvertDateTimeToString(now);
        else if (now - *left >= std::chrono::days(kLeaveDays))
            isHuman2Leave = false;
        // Keeps the date rule below from sending the partner off again in the same call.
        return;
    }
    // A zero date means no box was dated yet, so nobody leaves.
    if (year <= 0 || month <= 0 || day <= 0) return;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok()) return;
    // A box for the 10th lets the partner leave just after midnight on the 14th.
    if (now > StartOf(std::chrono::sys_days(date) + std::chrono::days(kLeaveDays))) {
        isHuman2Leave = true;
        timeLeave = GameHelper::ConvertDateTimeToString(now);
    }
}

}  // namespace catnook
