#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentNode.h"
#include "game/content/ContentProblem.h"
#include "game/content/ContentReferences.h"

namespace catnook {

// Reads one content file and collects its problems. Loaders walk it through
// ContentNode; a structural fault (missing field, wrong type) aborts only the
// entry being read, so one run reports as many problems as it can.
class ContentReader {
public:
    // `file` names the document in problems (its path under the content folder).
    ContentReader(std::string file, ContentJson document, const ContentReferences& references);
    // Reads contentDir / file; a file that is missing or not JSON is a problem, not a throw.
    ContentReader(const std::filesystem::path& contentDir, std::string file,
                  const ContentReferences& references);
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    bool Parsed() const { return parsed_; }
    ContentNode Root() const { return ContentNode(&document_, "", this); }
    const std::string& File() const { return file_; }
    const ContentReferences& References() const { return references_; }

    void Report(std::string entry, std::string message) const;
    // Runs `read`; a ContentEntryError it throws becomes a problem and reading goes on.
    template <class F>
    void Guard(F&& read) const {
        try {
            read();
        } catch (const ContentEntryError& e) {
            Report(e.Entry(), e.what());
        }
    }
    // Records that a sprite name was used (for the pending-sprite list).
    void NoteSprite(const std::string& name) const { usedSprites_.insert(name); }

    const std::vector<ContentProblem>& Problems() const { return problems_; }
    const std::set<std::string>& UsedSprites() const { return usedSprites_; }
    // Throws ContentError with every problem when there is any.
    void ThrowIfProblems() const;

private:
    std::string file_;
    ContentJson document_;
    const ContentReferences& references_;
    bool parsed_ = true;
    mutable std::vector<ContentProblem> problems_;
    mutable std::set<std::string> usedSprites_;
};

}  // namespace catnook
