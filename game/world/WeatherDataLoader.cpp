/*
 * Turns the weather JSON into a list whose order must follow the WeatherType values, since
 * WeatherData::Get uses the type as an index.
 */
#include "game/world/WeatherDataLoader.h"

#include <string>

#include "game/common/EnumNames.h"

namespace catnook {

WeatherData ReadWeatherData(const ContentReader& reader) {
    WeatherData weather;
    // The list is still empty here, so a Get on it throws for every type.
    if (!reader.Parsed()) return weather;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"data"});
        const auto data = root.Field("data");
        const auto entries = data.Items();
        // In a list that is too long k runs past the last weather, so the message below wraps it:
        // with four weathers, entry 5 looks up name 1.
        for (size_t k = 0; k < entries.size(); ++k) {
            reader.Guard([&] {
                const auto& n = entries[k];
                n.ExpectKeys({"type", "icon", "bannerIcon", "loveGot"});
                WeatherInfo info;
                const auto type = n.Field("type");
                info.type = type.Enum<WeatherType>();
                // The game looks a weather up by its place in the list.
                if (static_cast<size_t>(info.type) != k)
                    type.Report("entry " + std::to_string(k) + " must be " +
                                std::string(EnumNames<WeatherType>::values[k % kWeatherTypeCount]));
                info.icon = n.Field("icon").Sprite();
                info.bannerIcon = n.Field("bannerIcon").Sprite();
                info.loveGot = n.Field("loveGot").Int(0);
                weather.data.push_back(info);
            });
        }
        // Catches a short list whose entries are all in place, such as Sunny and Cloudy alone,
        // which the loop accepts.
        if (entries.size() != static_cast<size_t>(kWeatherTypeCount))
            data.Report("needs one entry per WeatherType (Sunny, Cloudy, Rainy, Snow), found " +
                        std::to_string(entries.size()));
    });
    return weather;
}

}  // namespace catnook
