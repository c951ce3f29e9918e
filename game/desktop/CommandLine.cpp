/*
 * Turns the command line's words into a GameOptions, or throws UsageError at the first word it
 * cannot use. The main loop splits a flag from an inline value, then a chain of comparisons picks
 * the field, and two small lambdas fetch the value or refuse one. Number and window size parsing
 * accept a text only when all of it is digits that fit the type.
 */
#include "game/desktop/CommandLine.h"

#include <charconv>
#include <string_view>

namespace catnook {

const char* const kUsage =
    "usage: catnook [--data-dir DIR] [--content-dir DIR] [--headless] [--seed N] [--frames N]\n"
    "               [--screenshot FILE] [--script FILE] [--profile-startup] [--unlimited-frames]\n"
    "               [--backend-url URL|none] [--dev-keys] [--window WxH]\n";

namespace {

template <class T>
T WholeNumber(const std::string& flag, const std::string& value, T min) {
    T v{};
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // Three cases are refused: no number or one too large for T, characters left over as in "12x",
    // and a value below min. For an unsigned T a minus sign already fails to parse.
    if (ec != std::errc() || end != value.data() + value.size() || v < min)
        throw UsageError(flag + " needs a whole number" + (min > 0 ? " from 1" : "") + ", not \"" + value + "\"");
    return v;
}

}  // namespace

// The text splits at the first 'x', so "1280x720" gives 1280 and 720, while "1280x720x2" fails
// because "720x2" is not a whole number.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto side = [](std::string_view digits) -> std::optional<int> {
        int v = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || v < kMinWindowSide)
            return std::nullopt;
        return v;
    };
    const std::optional<int> width = side(std::string_view(text).substr(0, x));
    // When 'x' is the last character this is an empty view, not an error, and side refuses it.
    const std::optional<int> height = side(std::string_view(text).substr(x + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

// Every word is read as an option, so the program's own name must not be in args. A flag given
// twice keeps its last value.
GameOptions ParseCommandLine(const std::vector<std::string>& args) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, and only in words starting with "--": "--seed=7" becomes
        // "--seed" and "7", and a later '=' stays in the value.
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        // Without an inline value this takes the next word and moves i past it, so a branch may
        // call it only once. The next word is taken as it is, even when it looks like a flag.
        auto value = [&]() -> std::string {
            if (inlineValue) {
                if (inlineValue->empty()) throw UsageError(flag + " needs a value");
                return *inlineValue;
            }
            if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
            return args[++i];
        };
        auto noValue = [&]() {
            if (inlineValue) throw UsageError(flag + " takes no value");
        };

        if (flag == "--data-dir") o.dataDir = value();
        else if (flag == "--content-dir") o.contentDir = value();
        else if (flag == "--screenshot") o.screenshot = value();
        else if (flag == "--script") o.script = value();
        else if (flag == "--backend-url") o.backendUrl = value();
        else if (flag == "--seed") o.seed = WholeNumber<uint64_t>(flag, value(), 0);
        else if (flag == "--frames") o.frames = WholeNumber<long>(flag, value(), 1);
        else if (flag == "--window") {
            // Held in a local because the error message needs the text again, and a second call to
            // value() could consume another word.
            const std::string size = value();
            o.window = ParseWindowSize(size);
            if (!o.window)
                throw UsageError(flag + " needs WIDTHxHEIGHT, each from " + std::to_string(kMinWindowSide) + ", not \"" +
                                 size + "\"");
        }
        else if (flag == "--headless") { noValue(); o.headless = true; }
        else if (flag == "--profile-startup") { noValue(); o.profileStartup = true; }
        else if (flag == "--unlimited-frames") { noValue(); o.unlimitedFrames = true; }
        else if (flag == "--dev-keys") { noValue(); o.devKeys = true; }
        else if (flag == "--help" || flag == "-h") { noValue(); o.help = true; }
        else throw UsageError("unknown option \"" + args[i] + "\"");
    }
    return o;
}

}  // namespace catnook
