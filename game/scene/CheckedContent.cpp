/*
 * Reads the art folder first, then the content files against it, and gathers the problems of both
 * in one list. Load runs the same check and turns a non-empty list into an exception.
 */
#include "game/scene/CheckedContent.h"

#include "game/content/ContentError.h"

namespace catnook {

CheckedContent CheckedContent::Check(const std::filesystem::path& contentDir, std::vector<std::string> catPoseNames) {
    CheckedContent checked;
    checked.art = ArtFolder::Scan(contentDir, checked.problems);
    const auto& art = checked.art;
    // The lambda refers to the art inside the local result, so the references must not outlive
    // this call.
    const ContentReferences references([&art](std::string_view name) { return art.IsDrawnOrPending(name); },
                                       std::move(catPoseNames));
    std::set<std::string> used;
    checked.content = GameContent::Read(contentDir, references, checked.problems, used);
    // Unread entries use no sprites: judge the list only when everything else is sound.
    if (!checked.problems.empty()) return checked;
    // Reached only with an empty list, so each problem added here is a pending sprite left unused.
    for (const auto& name : art.pending)
        if (!used.contains(name))
            checked.problems.push_back({ArtFolder::kPendingFile, name, "no content file uses this sprite"});
    return checked;
}

CheckedContent CheckedContent::Load(const std::filesystem::path& contentDir, std::vector<std::string> catPoseNames) {
    auto checked = Check(contentDir, std::move(catPoseNames));
    if (!checked.problems.empty()) throw ContentError(checked.problems);
    return checked;
}

}  // namespace catnook
