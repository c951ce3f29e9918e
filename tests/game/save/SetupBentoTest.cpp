/*
 * Pins the day and hour rules of the bento box: which day a filled box is for, when the start-up
 * check reports a reward or empties the box, and when the partner leaves and comes back. The time
 * is handed in as a made-up local time point, so no case depends on when the tests run. Two tables
 * of cases each go through one test body; the tests after them build a box by hand. The partner
 * tests call the check repeatedly on one box, so the order of the calls matters there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "game/common/GameHelper.h"
#include "game/save/SetupBento.h"

namespace catnook {
namespace {

using TimePoint = SetupBento::TimePoint;

struct Day {
    int year, month, day;
};

// A local date and time, whatever the machine's time zone.
TimePoint Local(Day d, int hour, int minute = 0, int second = 0) {
    // std::tm counts years from 1900 and months from 0, so 1 March 2025 is stored as 125, 2, 1.
    std::tm t{};
    t.tm_year = d.year - 1900;
    t.tm_mon = d.month - 1;
    t.tm_mday = d.day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // With -1, mktime works out for itself whether summer time is in force on that date; a fixed 0
    // could shift the hour in zones that have it.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// An entry of -1 is a place without a dish, while 0 is a real dish index, so the default box holds
// one dish.
SetupBento BoxFor(Day d, std::array<int, 3> foods = {0, -1, -1}) {
    SetupBento box;
    box.foodIndex = foods;
    box.year = d.year;
    box.month = d.month;
    box.day = d.day;
    return box;
}

// One filling time and the day the box must then carry.
struct DateCase {
    const char* name;
    Day filled;
    int hour, minute;
    Day boxDay;
};

class BentoDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(BentoDateTest, ABoxFilledAfterSixFiftyNineIsForTheNextDay) {
    const DateCase c = GetParam();
    SetupBento box;
    box.ConfigDate(Local(c.filled, c.hour, c.minute));
    EXPECT_EQ(box.year, c.boxDay.year);
    EXPECT_EQ(box.month, c.boxDay.month);
    EXPECT_EQ(box.day, c.boxDay.day);
}

// The switch lies between 6:59, which keeps 1 March, and 7:00, which gives 2 March. The last three
// cases check that the added day carries over month and year: noon on 28 February 2024 gives the
// 29th.
INSTANTIATE_TEST_SUITE_P(
    Fills, BentoDateTest,
    ::testing::Values(DateCase{"At659", {2025, 3, 1}, 6, 59, {2025, 3, 1}},
                      DateCase{"At700", {2025, 3, 1}, 7, 0, {2025, 3, 2}},
                      DateCase{"JustAfterMidnight", {2025, 3, 1}, 0, 5, {2025, 3, 1}},
                      DateCase{"MonthEnd", {2025, 4, 30}, 20, 0, {2025, 5, 1}},
                      DateCase{"LeapDay", {2024, 2, 28}, 12, 0, {2024, 2, 29}},
                      DateCase{"YearEnd", {2025, 12, 31}, 8, 0, {2026, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// rewardDue is the expected result of Validate; emptied tells whether the dishes must be gone
// afterwards.
struct CheckCase {
    const char* name;
    Day boxDay;
    bool hasDish;
    Day today;
    int hour, minute;
    bool rewardDue;
    bool emptied;
};

class BentoCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BentoCheckTest, TheStartUpCheckEmptiesStaleBoxesAndPaysFromSixInTheEvening) {
    const CheckCase c = GetParam();
    SetupBento box = BoxFor(c.boxDay, c.hasDish ? std::array<int, 3>{2, -1, 1} : std::array<int, 3>{-1, -1, -1});
    // Validate may change the box, so the copy keeps the dishes to compare with.
    const SetupBento before = box;
    EXPECT_EQ(box.Validate(Local(c.today, c.hour, c.minute)), c.rewardDue);
    if (c.emptied)
        EXPECT_FALSE(box.IsHasBento());
    else
        EXPECT_EQ(box.foodIndex, before.foodIndex);
    EXPECT_FALSE(box.isHuman2Leave) << "no partner leaves within a day or two of a box";
}

// A reward needs three things together: the box is for today, it holds a dish, and it is 18:00 or
// later. A box for tomorrow is left alone, but one dated four days ahead is emptied like a past
// one.
INSTANTIATE_TEST_SUITE_P(
    Checks, BentoCheckTest,
    ::testing::Values(CheckCase{"TodayAt1759", {2025, 3, 1}, true, {2025, 3, 1}, 17, 59, false, false},
                      CheckCase{"TodayAt1800", {2025, 3, 1}, true, {2025, 3, 1}, 18, 0, true, false},
                      CheckCase{"TodayLateEvening", {2025, 3, 1}, true, {2025, 3, 1}, 23, 59, true, false},
                      CheckCase{"TodayEmptyBox", {2025, 3, 1}, false, {2025, 3, 1}, 19, 0, false, false},
                      CheckCase{"TomorrowsBoxAt1800", {2025, 3, 2}, true, {2025, 3, 1}, 18, 0, false, false},
                      CheckCase{"Yesterday", {2025, 2, 28}, true, {2025, 3, 1}, 18, 0, false, true},
                      CheckCase{"DayBeforeYesterday", {2025, 2, 27}, true, {2025, 3, 1}, 9, 0, false, true},
                      CheckCase{"TomorrowOverTheMonthEnd", {2025, 5, 1}, true, {2025, 4, 30}, 21, 0, false, false},
                      CheckCase{"TodayAfterTheYearEnd", {2026, 1, 1}, true, {2026, 1, 1}, 18, 30, true, false},
                      CheckCase{"LastYearsBox", {2025, 12, 31}, true, {2026, 1, 1}, 18, 30, false, true},
                      CheckCase{"ClockSetBackBeforeTheBoxsDay", {2025, 3, 5}, true, {2025, 3, 1}, 18, 0, false,
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BentoCheck, ABoxTakenAsEatenOnceIsNotDueAgain) {
    SetupBento box = BoxFor({2025, 3, 1});
    // Without this flag the box would be due, as 19:00 on its own day is past 18:00.
    box.isRewardLoveYet = true;
    EXPECT_FALSE(box.Validate(Local({2025, 3, 1}, 19)));
}

// More than four days after the start of the box's day the partner leaves;
// four days after leaving the partner is back.
TEST(BentoPartner, LeavesAfterFourDaysWithoutABoxAndComesBackFourDaysLater) {
    SetupBento box = BoxFor({2025, 3, 1}, {-1, -1, -1});
    // The box's day starts on 1 March at 0:00, so 5 March at 0:00 is exactly four days on.
    const TimePoint fourDays = Local({2025, 3, 5}, 0);
    box.CheckHuman2Leave(fourDays);
    EXPECT_FALSE(box.isHuman2Leave) << "exactly four days is not more than four";
    const TimePoint left = fourDays + std::chrono::seconds(1);
    box.CheckHuman2Leave(left);
    ASSERT_TRUE(box.isHuman2Leave);
    EXPECT_EQ(box.timeLeave, GameHelper::ConvertDateTimeToString(left));

    box.CheckHuman2Leave(left + std::chrono::days(4) - std::chrono::seconds(1));
    EXPECT_TRUE(box.isHuman2Leave) << "still away a second before the four days";
    // Coming back includes the exact moment, whereas leaving needs more than four days.
    box.CheckHuman2Leave(left + std::chrono::days(4));
    EXPECT_FALSE(box.isHuman2Leave);
    // Home again, the old box's day still counts: the next check sends the partner away again.
    box.CheckHuman2Leave(left + std::chrono::days(4) + std::chrono::seconds(1));
    EXPECT_TRUE(box.isHuman2Leave);
}

// One Validate call does both steps: 8 March is a week after the box's day, so the dishes go and
// the partner leaves.
TEST(BentoPartner, TheStartUpCheckEmptiesTheStaleBoxAndThenTheLongWaitSendsThePartnerAway) {
    SetupBento box = BoxFor({2025, 3, 1});
    EXPECT_FALSE(box.Validate(Local({2025, 3, 8}, 12)));
    EXPECT_FALSE(box.IsHasBento());
    EXPECT_TRUE(box.isHuman2Leave);
}

TEST(BentoPartner, AnUnreadableLeavingTimeStartsTheFourDaysAgain) {
    SetupBento box = BoxFor({2025, 3, 1});
    box.isHuman2Leave = true;
    // With no readable start the wait cannot be measured, so the check must write the current time
    // and keep the partner away, rather than end the absence at once.
    box.timeLeave = "not a date";
    const TimePoint now = Local({2025, 3, 2}, 12);
    box.CheckHuman2Leave(now);
    EXPECT_TRUE(box.isHuman2Leave);
    EXPECT_EQ(box.timeLeave, GameHelper::ConvertDateTimeToString(now));
    box.CheckHuman2Leave(now + std::chrono::days(4));
    EXPECT_FALSE(box.isHuman2Leave);
}

}  // namespace
}  // namespace catnook
