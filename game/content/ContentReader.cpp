/*
 * Holds one parsed content document and gathers the problems found in it instead of stopping at
 * the first. A loader checks Parsed, walks Root inside Guard, and ThrowIfProblems turns whatever
 * was gathered into a single exception.
 */
#include "game/content/ContentReader.h"

#include <fstream>

#include "game/content/ContentError.h"

namespace catnook {

ContentReader::ContentReader(std::string file, ContentJson document,
                             const ContentReferences& references)
    : file_(std::move(file)), document_(std::move(document)), references_(references) {}

ContentReader::ContentReader(const std::filesystem::path& contentDir, std::string file,
                             const ContentReferences& references)
    : file_(std::move(file)), references_(references) {
    std::ifstream in(contentDir / file_, std::ios::binary);
    if (!in) {
        // The document stays a null JSON value here, so loaders test Parsed() before they walk it.
        parsed_ = false;
        Report("", "file is missing or cannot be read");
        return;
    }
    try {
        document_ = ContentJson::parse(in);
    } catch (const ContentJson::parse_error& e) {
        parsed_ = false;
        Report("", std::string("not valid JSON: ") + e.what());
    }
}

// Const because loaders hold the reader by const reference; the list it appends to is mutable.
void ContentReader::Report(std::string entry, std::string message) const {
    problems_.push_back({file_, std::move(entry), std::move(message)});
}

void ContentReader::ThrowIfProblems() const {
    if (!problems_.empty()) throw ContentError(problems_);
}

}  // namespace catnook
