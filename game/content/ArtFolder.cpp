/*
 * Builds the art listing in a fixed order: drawn sprites first, because the pivot and pending
 * entries are both checked against them. Faulty entries are appended to the caller's problem list
 * and do not stop the scan.
 */
#include "game/content/ArtFolder.h"

#include <fstream>

#include "game/content/ContentReader.h"

namespace catnook {
namespace {

std::set<std::string, std::less<>> ScanSprites(const std::filesystem::path& artDir) {
    std::set<std::string, std::less<>> names;
    std::error_code ec;
    // A missing art folder gives an empty set, not an exception.
    if (!std::filesystem::is_directory(artDir, ec)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(artDir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        // "art/cats/a.svg" becomes "cats/a", with forward slashes on every platform.
        names.insert(entry.path().lexically_relative(artDir).replace_extension().generic_string());
    }
    return names;
}

std::map<std::string, engine::Vec2> ReadPivots(const std::filesystem::path& contentDir,
                                               const std::set<std::string, std::less<>>& sprites,
                                               std::vector<ContentProblem>& problems) {
    std::map<std::string, engine::Vec2> pivots;
    if (!std::filesystem::exists(contentDir / ArtFolder::kPivotsFile)) return pivots;
    const auto drawn = ContentReferences::FromNames(sprites, {});
    ContentReader reader(contentDir, ArtFolder::kPivotsFile, drawn);
    if (reader.Parsed()) {
        // The outer guard catches a root that is not an object; the inner one confines a bad
        // vector to its own entry, so the remaining pivots are still read.
        reader.Guard([&] {
            for (const auto& [name, value] : reader.Root().Members()) {
                reader.Guard([&] {
                    // Report does not throw, so the vector is still read and its own faults show
                    // up in the same pass.
                    if (!sprites.contains(name)) value.Report("sprite \"" + name + "\" is not drawn");
                    pivots[name] = value.Vector();
                });
            }
        });
    }
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    return pivots;
}

std::set<std::string, std::less<>> ReadPending(const std::filesystem::path& contentDir,
                                               const std::set<std::string, std::less<>>& sprites,
                                               std::vector<ContentProblem>& problems) {
    std::set<std::string, std::less<>> pending;
    // With no file the first getline fails and the list stays empty.
    std::ifstream in(contentDir / ArtFolder::kPendingFile);
    std::string line;
    // Blank and comment lines are counted too, so the number matches the line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // Trimming "\r" as well lets files with Windows line ends give the same names.
        const auto begin = line.find_first_not_of(" \t\r");
        if (begin == std::string::npos || line[begin] == '#') continue;
        // For "  cat " the first kept index is 2 and the last 4, so the length is 4 - 2 + 1 = 3.
        const auto name = line.substr(begin, line.find_last_not_of(" \t\r") - begin + 1);
        const auto entry = "line " + std::to_string(number);
        if (sprites.contains(name))
            problems.push_back({ArtFolder::kPendingFile, entry, "\"" + name + "\" is drawn now: take it off the list"});
        else if (!pending.insert(name).second)
            problems.push_back({ArtFolder::kPendingFile, entry, "\"" + name + "\" is listed twice"});
    }
    return pending;
}

}  // namespace

ArtFolder ArtFolder::Scan(const std::filesystem::path& contentDir, std::vector<ContentProblem>& problems) {
    ArtFolder art;
    art.sprites = ScanSprites(contentDir / "art");
    art.pivots = ReadPivots(contentDir, art.sprites, problems);
    art.pending = ReadPending(contentDir, art.sprites, problems);
    return art;
}

}  // namespace catnook
