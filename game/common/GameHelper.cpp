/*
 * Holds helpers for showing numbers and times as text, reading times back, drawing distinct random
 * positions and animating images. The time functions work in the machine's local time zone and to
 * whole seconds, so fractions are lost on the way through text. The animation helpers set the
 * starting state at once and return a sequence built on the tweens of the image's own world.
 */
#include "game/common/GameHelper.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace catnook {

std::string GameHelper::ChangeIntValue(int value) { return ChangeLongValue(value); }

std::string GameHelper::ChangeLongValue(long long value) {
    const std::string text = std::to_string(value);
    // Pads a single digit to two places: 7 becomes "07", while 12 stays "12".
    return value <= 9 ? "0" + text : text;
}

// Hours are not wrapped into days: 3725 gives "01:02:05" and 90000 gives "25:00:00".
std::string GameHelper::ConvertIntegerToDateTimeFormat(long long seconds) {
    return ChangeLongValue(seconds / 3600) + ":" + ChangeLongValue(seconds % 3600 / 60) + ":" +
           ChangeLongValue(seconds % 60);
}

// Cuts to two decimals toward zero without rounding: 1.239 becomes 123 and then 1.23.
float GameHelper::CutOffFloat(float value) { return static_cast<float>(static_cast<long long>(value * 100.0f)) / 100.0f; }

std::string GameHelper::ConvertDateTimeToString(TimePoint time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

std::optional<GameHelper::TimePoint> GameHelper::ConvertStringToDateTime(std::string_view text) {
    std::string normal(text);
    // Lets "2024-03-05 10_20_30" be read like "2024/03/05 10:20:30".
    std::replace(normal.begin(), normal.end(), '-', '/');
    std::replace(normal.begin(), normal.end(), '_', ':');
    std::tm local{};
    int consumed = 0;
    // %n stores how many characters were read and does not count among the 6 results. Comparing it
    // with the length rejects text left over after the seconds.
    if (std::sscanf(normal.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(normal.size()))
        return std::nullopt;
    // %2d also accepts a sign, hence the checks below zero.
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
        local.tm_min > 59 || local.tm_sec > 60 || local.tm_hour < 0 || local.tm_min < 0 || local.tm_sec < 0)
        return std::nullopt;
    // Kept aside because mktime rewrites the fields. For 30 February 2023 it leaves tm_mon at 2
    // (March), while month - 1 is 1, so the date is refused.
    const int month = local.tm_mon;
    const int day = local.tm_mday;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // -1 makes mktime work out for itself whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // mktime rolls 31 April into May: such a day does not exist.
    if (t == static_cast<std::time_t>(-1) || local.tm_mon != month - 1 || local.tm_mday != day) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

std::vector<int> GameHelper::RandomPositions(int length, int count) {
    // Without this check the loop would never end, as only length different positions exist.
    if (count > length) throw std::out_of_range("count");
    std::vector<int> positions;
    auto& random = engine::Random::Instance();
    // Draws again on a duplicate, so the result is in random order. The closer count comes to
    // length, the more draws are wasted; this suits short lists.
    while (static_cast<int>(positions.size()) < count) {
        const int position = random.Range(0, length);
        if (std::find(positions.begin(), positions.end(), position) == positions.end()) positions.push_back(position);
    }
    return positions;
}

engine::SequenceHandle GameHelper::DoScaleAnim(engine::ui::Image* im, float baseScale, float maxScale, float time1,
                                               float time2) {
    if (!im) return {};
    engine::GameObject* object = &im->Object();
    engine::TweenManager& tweens = im->GetWorld().Tweens();
    // Set at once, so the pulse starts from baseScale whatever scale the object had. It grows for
    // time1 and shrinks back for time2.
    object->SetLocalScale(baseScale);
    engine::SequenceHandle sequence = tweens.NewSequence();
    sequence.Append(tweens.Scale(object, maxScale, time1)).Append(tweens.Scale(object, baseScale, time2));
    sequence.SetTarget(object);
    return sequence;
}

engine::SequenceHandle GameHelper::DoMoveScaleAnim(engine::ui::Image* im, float startScale, float baseScale,
                                                   float time1, float time2) {
    constexpr float kDropHeight = 100.0f;
    constexpr float kOvershoot = 10.0f;
    constexpr float kSquash = 0.1f;
    if (!im) return {};
    engine::GameObject* object = &im->Object();
    engine::TweenManager& tweens = im->GetWorld().Tweens();
    // Read before the object is moved, as this is where the animation ends. The image must
    // therefore be at its resting place when this is called.
    const engine::Vec2 place = object->LocalPosition();
    object->SetLocalPosition({place.x, place.y + kDropHeight});
    object->SetLocalScale(startScale);
    engine::Log::Info("ASDasdasd");
    engine::SequenceHandle sequence = tweens.NewSequence();
    // With place.y at 50 and baseScale 1, y starts at 150, goes to 40 and settles at 50, while the
    // scale goes from startScale to 0.9 and then 1. Each Join pairs a scale change with the move
    // of the same duration.
    sequence.Append(tweens.LocalMove(object, {place.x, place.y - kOvershoot}, time1))
        .Join(tweens.Scale(object, baseScale - kSquash, time1))
        .Append(tweens.LocalMove(object, place, time2))
        .Join(tweens.Scale(object, baseScale, time2))
        .AppendCallback([] { engine::Log::Info("ASD"); });
    sequence.SetTarget(object);
    return sequence;
}

}  // namespace catnook
