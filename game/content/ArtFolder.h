#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/content/ContentProblem.h"

namespace catnook {

// What content/art/ holds: the drawn sprites (every .svg, named by its path
// without the extension), their pivot overrides and the planned sprites.
struct ArtFolder {
    static constexpr const char* kPivotsFile = "art/pivots.json";
    static constexpr const char* kPendingFile = "art/pending.txt";

    std::set<std::string, std::less<>> sprites;
    std::map<std::string, engine::Vec2> pivots;  // fractions of width from the left, height from the bottom
    std::set<std::string, std::less<>> pending;  // named by content, not drawn yet

    // Both files are optional; their problems are appended to `problems`.
    static ArtFolder Scan(const std::filesystem::path& contentDir, std::vector<ContentProblem>& problems);

    bool IsDrawnOrPending(std::string_view name) const { return sprites.contains(name) || pending.contains(name); }
};

}  // namespace catnook
