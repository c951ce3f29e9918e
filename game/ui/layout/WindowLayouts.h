#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/content/ContentProblem.h"
#include "game/content/ContentReferences.h"
#include "game/ui/layout/LayoutTemplate.h"

namespace catnook {

// Every window layout of the content folder (content/ui/*.json), read and
// checked once, by file name under the content folder ("ui/hud.json").
class WindowLayouts {
public:
    static constexpr const char* kFolder = "ui";

    // Reads every file of the folder; their problems are appended to
    // `problems` and the sprite names they use to `usedSprites`. A file with
    // problems is left out.
    static WindowLayouts Read(const std::filesystem::path& contentDir, const ContentReferences& references,
                              std::vector<ContentProblem>& problems, std::set<std::string>& usedSprites);
    // As Read, but throws ContentError naming every problem.
    static WindowLayouts Load(const std::filesystem::path& contentDir, const ContentReferences& references);

    // The layout of `file`; throws ContentError naming the file when there is none.
    const LayoutTemplate& Get(const std::string& file) const;
    const std::map<std::string, LayoutTemplate>& All() const { return layouts_; }

private:
    std::map<std::string, LayoutTemplate> layouts_;
};

}  // namespace catnook
