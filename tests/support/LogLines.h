/*
 * Collects log lines in memory so that a test can search them by a piece of text. The constructor
 * installs a sink that sorts lines into two lists, and the destructor replaces it with an empty
 * one.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Takes the log's lines for as long as it lives.
class LogLines {
public:
    LogLines() {
        // The sink captures `this`, so the object must stay in place. Any level other than Error
        // lands in infos.
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            (level == engine::Log::Level::Error ? errors : infos).emplace_back(line);
        });
    }
    ~LogLines() { engine::Log::SetSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Has(const std::vector<std::string>& lines, std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool HasError(std::string_view part) const { return Has(errors, part); }
    bool HasInfo(std::string_view part) const { return Has(infos, part); }

    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

}  // namespace testing_support
