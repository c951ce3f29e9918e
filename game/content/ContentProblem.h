#pragma once

#include <string>

namespace catnook {

// One thing wrong with a content file: which file, which entry in it, what.
struct ContentProblem {
    std::string file;     // relative to the content folder, e.g. "areas/lounge.json"
    std::string entry;    // path inside the file, e.g. "data[Sofa].bearings[1]"; empty for the whole file
    std::string message;

    std::string Text() const {
        return entry.empty() ? file + ": " + message : file + ": " + entry + ": " + message;
    }
};

}  // namespace catnook
