/*
 * Hands each line to the installed sink, or prints it to stderr when there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
// Built on first use, so it is ready even for logging during static initialisation.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::Write(Level level, std::string_view line) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "",
                 static_cast<int>(line.size()), line.data());
}

}  // namespace engine
