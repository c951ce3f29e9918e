/*
 * Joins the problems into one exception message, a line for each, and keeps the list for callers
 * that need the entries.
 */
#include "game/content/ContentError.h"

namespace catnook {
namespace {

std::string Describe(const std::vector<ContentProblem>& problems) {
    std::string text = "content is broken:";
    for (const auto& p : problems) text += "\n  " + p.Text();
    return text;
}

}  // namespace

// The base is initialised before the member, so the text is built before the list is moved away.
ContentError::ContentError(std::vector<ContentProblem> problems)
    : std::runtime_error(Describe(problems)), problems_(std::move(problems)) {}

}  // namespace catnook
