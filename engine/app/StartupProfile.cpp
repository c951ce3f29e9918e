#include "engine/app/StartupProfile.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Profile {
    // Set while the program's statics are made, before main.
    StartupProfile::Clock::time_point start = StartupProfile::Clock::now();
    StartupProfile::Clock::time_point last = start;
    bool enabled = false;
};

Profile& TheProfile() {
    static Profile profile;
    return profile;
}

// Starts the clock before main, not at the first mark.
const bool kStarted = (TheProfile(), true);

double Milliseconds(StartupProfile::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

void StartupProfile::Enable(bool on) { TheProfile().enabled = on; }

bool StartupProfile::Enabled() { return TheProfile().enabled; }

void StartupProfile::Mark(std::string_view phase) {
    Profile& p = TheProfile();
    if (!p.enabled) return;
    const Clock::time_point now = Clock::now();
    char figures[64];
    std::snprintf(figures, sizeof figures, " %.1f ms (at %.1f ms)", Milliseconds(now - p.last), Milliseconds(now - p.start));
    p.last = now;
    Log::Info("startup: " + std::string(phase) + figures);
}

}  // namespace engine
