#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Random.h"

namespace engine::ui {
class Image;
}

namespace catnook {

class GameHelper {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Decimal with a leading "0" for values up to 9: 5 -> "05", 12 -> "12".
    static std::string ChangeIntValue(int value);
    static std::string ChangeLongValue(long long value);
    // Seconds as hours:minutes:seconds, 3725 -> "01:02:05".
    static std::string ConvertIntegerToDateTimeFormat(long long seconds);
    // Cut (not rounded) to two decimals.
    static float CutOffFloat(float value);

    // The date text of the save: local time to the second, "2024/05/01 18:30:05".
    static std::string ConvertDateTimeToString(TimePoint time);
    // Reads it back; dashes in the date and underscores in the time are taken
    // for "/" and ":". Nothing for a text that is not such a date.
    static std::optional<TimePoint> ConvertStringToDateTime(std::string_view text);

    // `count` distinct positions of `list`, drawn uniformly in draw order.
    // Throws std::out_of_range ("count") when the list is shorter.
    template <class List>
    static std::vector<int> GetRandomList(const List& list, int count) {
        return RandomPositions(static_cast<int>(std::size(list)), count);
    }

    // In place, from the last position down, with the game's one generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto& random = engine::Random::Instance();
        for (int last = static_cast<int>(list.size()) - 1; last >= 1; --last)
            std::swap(list[last], list[random.Range(0, last + 1)]);
    }

    // A pulse: from baseScale up to maxScale over time1, back over time2.
    static engine::SequenceHandle DoScaleAnim(engine::ui::Image* im, float baseScale, float maxScale, float time1,
                                              float time2);
    // A drop into place: from 100 units above its anchored position and
    // startScale, a little past the place and under baseScale over time1,
    // then settled over time2. Nothing for a null image.
    static engine::SequenceHandle DoMoveScaleAnim(engine::ui::Image* im, float startScale, float baseScale,
                                                  float time1, float time2);

private:
    static std::vector<int> RandomPositions(int length, int count);
};

}  // namespace catnook
