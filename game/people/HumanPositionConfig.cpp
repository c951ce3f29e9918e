/*
 * Adds up a period's chances and maps an hour of the day to the index of its period.
 */
#include "game/people/HumanPositionConfig.h"

#include <stdexcept>

namespace catnook {

float HumanPositionConfig::Sum() const {
    float sum = 0;
    for (const auto& e : lounge) sum += e.probability;
    for (const auto& e : bedroom) sum += e.probability;
    for (const auto& e : garden) sum += e.probability;
    for (const auto& e : rooftop) sum += e.probability;
    return sum;
}

int GetConfig(int hour) {
    // Checked first, because 24 or -1 would otherwise match no range and come out as period 7.
    if (hour < 0 || hour > 23) throw std::out_of_range("hour");
    if (CheckInHour(hour, 6, 8)) return 0;
    if (CheckInHour(hour, 8, 11)) return 1;
    if (CheckInHour(hour, 11, 13)) return 2;
    if (CheckInHour(hour, 13, 17)) return 3;
    if (CheckInHour(hour, 17, 20)) return 4;
    if (CheckInHour(hour, 20, 22)) return 5;
    if (CheckInHour(hour, 22, 24)) return 6;
    // What is left is the night, hours 0 to 5.
    return 7;
}

}  // namespace catnook
