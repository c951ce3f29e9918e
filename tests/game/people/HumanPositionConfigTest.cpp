/*
 * Checks how hours of the day map to periods and hour ranges. GetConfig turns an hour from 0 to 23
 * into a period index below kPeriodCount and throws for other hours, while CheckInHour tests a
 * range that leaves out its end.
 */
#include "game/people/HumanPositionConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace catnook {
namespace {

TEST(HumanPeriods, EachHourFallsInItsPeriodAtBothEdges) {
    struct Case { int hour; int period; };
    const Case cases[] = {
        {0, 7},  {5, 7},              // night
        {6, 0},  {7, 0},              // breakfast
        {8, 1},  {10, 1},             // morning
        {11, 2}, {12, 2},             // lunch
        {13, 3}, {16, 3},             // afternoon
        {17, 4}, {19, 4},             // home from work
        {20, 5}, {21, 5},             // evening
        {22, 6}, {23, 6},             // bedtime
    };
    for (const Case& c : cases) EXPECT_EQ(GetConfig(c.hour), c.period) << "hour " << c.hour;
    // Every hour has exactly one period and every period is used.
    int used[kPeriodCount] = {};
    // The period is used directly as an array index, so it must stay within 0 and kPeriodCount -
    // 1.
    for (int hour = 0; hour < 24; ++hour) ++used[GetConfig(hour)];
    for (int period = 0; period < kPeriodCount; ++period) EXPECT_GT(used[period], 0) << "period " << period;
}

TEST(HumanPeriods, AnHourOutsideTheDayIsRefused) {
    EXPECT_THROW(GetConfig(-1), std::out_of_range);
    // Hour 24 does not wrap round to 0.
    EXPECT_THROW(GetConfig(24), std::out_of_range);
}

TEST(HumanPeriods, CheckInHourIncludesTheStartAndNotTheEnd) {
    EXPECT_TRUE(CheckInHour(8, 8, 18));
    EXPECT_TRUE(CheckInHour(17, 8, 18));
    EXPECT_FALSE(CheckInHour(18, 8, 18));
    EXPECT_FALSE(CheckInHour(7, 8, 18));
    // A range whose start equals its end is empty.
    EXPECT_FALSE(CheckInHour(5, 5, 5));
}

}  // namespace
}  // namespace catnook
