#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/content/ArtFolder.h"
#include "game/scene/GameContent.h"

namespace catnook {

// A content folder read against its own art: every file of GameContent, the
// pivots and the pending-sprite list (a pending sprite must still be used).
struct CheckedContent {
    GameContent content;
    ArtFolder art;
    std::vector<ContentProblem> problems;

    static CheckedContent Check(const std::filesystem::path& contentDir, std::vector<std::string> catPoseNames);
    // As Check, but throws ContentError naming every problem.
    static CheckedContent Load(const std::filesystem::path& contentDir, std::vector<std::string> catPoseNames);
};

}  // namespace catnook
