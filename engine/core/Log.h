#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The platform log: plain lines on stderr. Tests may take the lines instead.
class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }

    // Replaces the sink; an empty one goes back to stderr.
    static void SetSink(Sink sink);

private:
    static void Write(Level level, std::string_view line);
};

}  // namespace engine
