/*
 * Loads a content folder's window layouts and hands them out by file name. Read passes each JSON
 * file through ReadWindowLayout and keeps the result as a LayoutTemplate, while problems and
 * sprite names flow into the caller's collections. Load runs Read and turns what it collected into
 * one exception, and Get looks the file up in the finished map.
 */
#include "game/ui/layout/WindowLayouts.h"

#include <algorithm>

#include "game/content/ContentError.h"
#include "game/content/ContentReader.h"
#include "game/ui/layout/WindowLayoutLoader.h"

namespace catnook {

WindowLayouts WindowLayouts::Read(const std::filesystem::path& contentDir, const ContentReferences& references,
                                  std::vector<ContentProblem>& problems, std::set<std::string>& usedSprites) {
    namespace fs = std::filesystem;
    WindowLayouts layouts;
    std::vector<std::string> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives no entries instead of throwing, so
    // the result is empty and Get then throws for the file asked for.
    for (const auto& entry : fs::directory_iterator(contentDir / kFolder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(std::string(kFolder) + "/" + entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());  // problems in the same order on every machine
    for (const std::string& file : files) {
        const ContentReader reader(contentDir, file, references);
        auto root = ReadWindowLayout(reader);
        problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
        usedSprites.insert(reader.UsedSprites().begin(), reader.UsedSprites().end());
        // A root alone is not enough: ReadWindowLayout can return a tree that lacks its faulty
        // widgets.
        if (root && reader.Problems().empty()) layouts.layouts_.emplace(file, LayoutTemplate(file, std::move(*root)));
    }
    return layouts;
}

WindowLayouts WindowLayouts::Load(const std::filesystem::path& contentDir, const ContentReferences& references) {
    std::vector<ContentProblem> problems;
    std::set<std::string> usedSprites;
    auto layouts = Read(contentDir, references, problems, usedSprites);
    // Thrown after the whole folder has been read, so one exception carries the problems of
    // several files.
    if (!problems.empty()) throw ContentError(std::move(problems));
    return layouts;
}

const LayoutTemplate& WindowLayouts::Get(const std::string& file) const {
    const auto found = layouts_.find(file);
    if (found == layouts_.end()) throw ContentError({{file, "", "file is missing"}});
    return found->second;
}

}  // namespace catnook
