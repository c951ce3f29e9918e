/*
 * Pins down the small helpers for number text, time text, rounding, dates and random picks. The
 * random tests seed the shared generator first, so each run draws the same sequence.
 */
#include "game/common/GameHelper.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using catnook::GameHelper;

TEST(GameHelper, ChangeIntValuePadsUpToNine) {
    // The zero is put in front of any value up to 9, negative ones included, which is why -3 reads
    // "0-3".
    const std::pair<int, const char*> cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {12, "12"}, {-3, "0-3"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GameHelper::ChangeIntValue(value), text) << value;
    // This number does not fit in 32 bits, so it would come out wrong if it passed through an int.
    EXPECT_EQ(GameHelper::ChangeLongValue(12345678901LL), "12345678901");
}

TEST(GameHelper, SecondsAsHoursMinutesSeconds) {
    const std::pair<long long, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {10800, "03:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameHelper::ConvertIntegerToDateTimeFormat(seconds), text);
}

TEST(GameHelper, CutOffFloatTruncates) {
    EXPECT_FLOAT_EQ(GameHelper::CutOffFloat(1.239f), 1.23f);
    // Cutting goes toward zero; rounding down would give -1.24 here.
    EXPECT_FLOAT_EQ(GameHelper::CutOffFloat(-1.239f), -1.23f);
}

TEST(GameHelper, DateTextReadsWhatItWritesAndTheOtherSeparators) {
    // A whole number of seconds, since the text carries no fraction and the round trip must be
    // exact.
    const auto time = std::chrono::system_clock::from_time_t(1718900000);
    const std::string text = GameHelper::ConvertDateTimeToString(time);
    EXPECT_EQ(GameHelper::ConvertStringToDateTime(text), time);
    std::string dashed = text;
    std::replace(dashed.begin(), dashed.end(), '/', '-');
    std::replace(dashed.begin(), dashed.end(), ':', '_');
    EXPECT_EQ(GameHelper::ConvertStringToDateTime(dashed), time);
    // Covers a missing time, a month and an hour out of range, a day February lacks, and trailing
    // text. Each must give no value, not a date moved to a nearby day.
    for (const char* bad : {"", "2024/06/20", "2024/13/01 10:00:00", "2024/02/30 10:00:00", "2024/06/20 25:00:00",
                            "2024/06/20 10:00:00 extra", "soon"})
        EXPECT_EQ(GameHelper::ConvertStringToDateTime(bad), std::nullopt) << bad;
}

TEST(GameHelper, GetRandomListDrawsDistinctPositions) {
    engine::Random::Instance().Seed(3);
    // The values start at 10 while valid positions run from 0 to 4, so returning values in place
    // of positions would fail the range check.
    const std::vector<int> list{10, 20, 30, 40, 50};
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> drawn = GameHelper::GetRandomList(list, 3);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
        for (int position : drawn) EXPECT_TRUE(position >= 0 && position < 5);
    }
    // Drawing all five is the upper limit. Zero or a negative count gives an empty list, and six
    // from five throws.
    EXPECT_EQ(GameHelper::GetRandomList(list, 5).size(), 5u);
    EXPECT_TRUE(GameHelper::GetRandomList(list, 0).empty());
    EXPECT_TRUE(GameHelper::GetRandomList(list, -2).empty());
    EXPECT_THROW(GameHelper::GetRandomList(list, 6), std::out_of_range);
}

TEST(GameHelper, ShuffleKeepsTheElementsAndMovesThem) {
    engine::Random::Instance().Seed(5);
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[i] = i;
    std::vector<int> shuffled = list;
    GameHelper::Shuffle(shuffled);
    // A shuffle could by chance leave the order unchanged; the fixed seed keeps this check
    // repeatable.
    EXPECT_NE(shuffled, list);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);
    std::vector<int> empty;
    GameHelper::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
