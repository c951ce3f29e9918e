#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Input.h"

namespace engine {

// One line of an automation script.
struct ScriptCommand {
    enum class Kind { Tap, TapWorld, Drag, Tilt, Wait, WaitFor, Advance, Clock, Type, Key, Screenshot, Dump, Quit };

    Kind kind = Kind::Quit;
    int line = 0;          // 1-based line in the script
    std::string name;      // Tap, WaitFor: object name
    int index = 0;         // Tap: K (1-based), 0 = the frontmost reachable one
    Vec2 from;             // TapWorld: the position; Drag: the start; Tilt: the tilt in g
    Vec2 to;               // Drag: the end
    double seconds = 0;    // Drag, Wait, WaitFor (the longest wait), Advance
    std::chrono::system_clock::time_point time;  // Clock: local time
    std::string path;      // Screenshot, Dump
    std::string text;      // Type: the rest of the line
    engine::Key key = engine::Key::Escape;  // Key
};

// A script that cannot be read; the message starts with "line N:".
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// Parses a whole script. '#' starts a comment; blank lines are skipped.
// Throws ScriptError for the first line that is not a valid command.
std::vector<ScriptCommand> ParseScript(std::string_view text);

// "YYYY-MM-DD HH:MM:SS" in local time; throws std::invalid_argument.
std::chrono::system_clock::time_point ParseLocalTime(std::string_view text);

}  // namespace engine
