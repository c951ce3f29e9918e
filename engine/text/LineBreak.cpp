/*
 * Greedy word wrap: text is split at newlines, then each piece is filled word by word, with the
 * whole candidate line measured again through the caller's width function.
 */
#include "engine/text/LineBreak.h"

namespace engine {
namespace {

void BreakParagraph(std::string_view paragraph, float maxWidth, const LineWidth& width,
                    std::vector<std::string>& lines) {
    std::string line;
    size_t at = 0;
    while (at < paragraph.size()) {
        const size_t space = paragraph.find(' ', at);
        const size_t end = space == std::string_view::npos ? paragraph.size() : space;
        const std::string_view word = paragraph.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;  // runs of spaces break like one
        std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
        // An empty line takes its first word unmeasured; otherwise a word wider than maxWidth
        // would push an empty line ahead of itself.
        if (line.empty() || width(longer) <= maxWidth) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = std::string(word);
        }
    }
    // Runs for an empty paragraph too, so "a\n\nb" gives three lines and empty text gives one
    // empty line.
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, const LineWidth& width) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (;;) {
        const size_t newline = text.find('\n', at);
        BreakParagraph(text.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at),
                       maxWidth, width, lines);
        if (newline == std::string_view::npos) break;
        at = newline + 1;
    }
    return lines;
}

}  // namespace engine
