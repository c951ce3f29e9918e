// content-check [CONTENT_DIR]: loads a content folder the way the game does
// and prints every problem, one a line, as "file: entry: message".
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/scene/CheckedContent.h"
#include "game/pets/CatPoses.h"

// Loads a content folder, the one given or else the compiled-in default, through CheckedContent,
// handing it the cat seat pose names, and reports what came back. Bad arguments or a path that is
// no folder give 2, problems found give 1, none gives 0.
int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: content-check [CONTENT_DIR]   (default: %s)\n", CATNOOK_SOURCE_CONTENT_DIR);
        return 2;
    }
    const std::filesystem::path dir = argc == 2 ? argv[1] : CATNOOK_SOURCE_CONTENT_DIR;
    if (!std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "content-check: %s is not a folder\n", dir.string().c_str());
        return 2;
    }
    const auto checked = catnook::CheckedContent::Check(dir, catnook::CatSeatPoseNames());
    // Problems go to stdout and the count to stderr, so piping the output yields only the list.
    for (const auto& problem : checked.problems) std::printf("%s\n", problem.Text().c_str());
    if (!checked.problems.empty()) {
        std::fprintf(stderr, "content-check: %zu problem(s) in %s\n", checked.problems.size(), dir.string().c_str());
        return 1;
    }
    std::printf("content-check: %s is fine (%zu sprites drawn, %zu pending)\n", dir.string().c_str(),
                checked.art.sprites.size(), checked.art.pending.size());
    return 0;
}
