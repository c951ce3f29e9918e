#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace catnook {

// A window's size in pixels.
struct WindowSize {
    int width = 1280;
    int height = 720;
    bool operator==(const WindowSize&) const = default;
};

// What the command line asks for. Paths are as given; GamePaths resolves
// the defaults and checks them.
struct GameOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    // Where the account service is; "none" for no service.
    std::optional<std::string> backendUrl;
    std::optional<uint64_t> seed;
    std::optional<long> frames;
    std::optional<WindowSize> window;
    bool headless = false;
    bool profileStartup = false;
    // No frame cap and no vsync, whatever the battery saver says: for benchmarks.
    bool unlimitedFrames = false;
    // Keys that help a developer try things out and that a player must not
    // have (the ball game's K restarts a turn, even under its result window).
    bool devKeys = false;
    bool help = false;
};

// A command line the game cannot run with; the message is one line naming the flag.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Flags take their value as the next word or after '=' (--seed=7).
GameOptions ParseCommandLine(const std::vector<std::string>& args);

// "WxH", each side a whole number from kMinWindowSide; nothing for any other text.
std::optional<WindowSize> ParseWindowSize(const std::string& text);
inline constexpr int kMinWindowSide = 64;

extern const char* const kUsage;

}  // namespace catnook
