#pragma once

#include <chrono>
#include <string_view>

namespace engine {

// Times the start-up, phase by phase, from the program's start to the first
// frame on screen. Switched on, each phase ends with a log line
// "startup: PHASE N ms (at T ms)", so the figure can be read again on any
// machine; switched off, marks cost nothing.
class StartupProfile {
public:
    using Clock = std::chrono::steady_clock;

    static void Enable(bool on);
    static bool Enabled();
    // Ends the phase running since the last mark (or since the start).
    static void Mark(std::string_view phase);
};

}  // namespace engine
