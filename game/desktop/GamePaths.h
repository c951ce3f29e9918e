#pragma once

#include <filesystem>
#include <string>

#include "game/desktop/CommandLine.h"

namespace catnook {

// Where the game keeps its data and finds its content.
struct GamePaths {
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
};

// What the defaults depend on, passed in so tests can vary it.
struct PathEnvironment {
    std::string xdgDataHome;                    // $XDG_DATA_HOME, may be empty
    std::string home;                           // $HOME
    std::filesystem::path sourceContentDir;     // content/ of the source tree this was built from
    std::filesystem::path installedContentDir;  // <prefix>/share/catnook/content next to the binary
    static PathEnvironment FromProcess();
};

// Data: --data-dir (its parent must exist), else the storage's default
// (ResolveDataFolder: $XDG_DATA_HOME/catnook or ~/.local/share/catnook).
// Content: --content-dir, or the source tree's when it exists, else the
// installed one. Also checks that the screenshot's folder exists, so a run
// never ends with nowhere to write. Creates nothing. Throws UsageError
// naming the path.
GamePaths ResolveGamePaths(const GameOptions& options, const PathEnvironment& env);

// Makes the data folder when missing (once everything else has been checked,
// so a bad start leaves nothing behind). Throws UsageError naming it.
void CreateDataFolder(const GamePaths& paths);

}  // namespace catnook
