/*
 * Turns the parsed options and the process environment into the folders the game uses. FromProcess
 * gathers the defaults, ResolveGamePaths chooses among them and checks the choice, and
 * CreateDataFolder acts on the result, so it has to run last. Failed checks end in a UsageError
 * that names the path.
 */
#include "game/desktop/GamePaths.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/storage/DataFolder.h"
#include "engine/storage/StorageError.h"

namespace catnook {

namespace fs = std::filesystem;

PathEnvironment PathEnvironment::FromProcess() {
    PathEnvironment env;
    // getenv gives null for an unset variable, and building a std::string from null is undefined,
    // so an unset one leaves the field empty.
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME")) env.home = home;
    env.sourceContentDir = CATNOOK_SOURCE_CONTENT_DIR;
    if (char* base = SDL_GetBasePath()) {  // the binary's folder, <prefix>/bin/
        // SDL's path ends in a separator, so the first parent_path only drops that: /usr/bin/
        // becomes /usr/bin, then /usr, giving /usr/share/catnook/content.
        env.installedContentDir = fs::path(base).parent_path().parent_path() / "share/catnook/content";
        SDL_free(base);
    }
    return env;
}

GamePaths ResolveGamePaths(const GameOptions& options, const PathEnvironment& env) {
    GamePaths paths;
    std::error_code ec;

    if (options.dataDir) {
        // Made absolute first because a bare name has an empty parent; "save" becomes <current
        // folder>/save, whose parent can be checked.
        paths.dataDir = fs::absolute(*options.dataDir, ec);
        const fs::path parent = paths.dataDir.parent_path();
        if (!fs::is_directory(parent, ec))
            throw UsageError("--data-dir: the folder " + parent.string() + " does not exist");
    } else {
        try {
            paths.dataDir = engine::ResolveDataFolder(std::nullopt, env.xdgDataHome, env.home);
        } catch (const engine::StorageError& e) {
            throw UsageError(e.what());
        }
    }
    if (options.contentDir) {
        paths.contentDir = *options.contentDir;
        if (!fs::is_directory(paths.contentDir, ec))
            throw UsageError("--content-dir: " + paths.contentDir.string() + " is not a folder");
    } else if (!env.sourceContentDir.empty() && fs::is_directory(env.sourceContentDir, ec)) {
        paths.contentDir = env.sourceContentDir;
    } else if (!env.installedContentDir.empty() && fs::is_directory(env.installedContentDir, ec)) {
        paths.contentDir = env.installedContentDir;
    } else {
        throw UsageError("content folder not found (looked in " + env.sourceContentDir.string() + " and " +
                         env.installedContentDir.string() + "); pass --content-dir");
    }

    if (options.screenshot) {
        const fs::path folder = fs::absolute(*options.screenshot, ec).parent_path();
        if (!fs::is_directory(folder, ec))
            throw UsageError("--screenshot: the folder " + folder.string() + " does not exist");
    }
    return paths;
}

void CreateDataFolder(const GamePaths& paths) {
    std::error_code ec;
    fs::create_directories(paths.dataDir, ec);
    // Tests the outcome, not the error code, so a folder that already existed passes.
    if (!fs::is_directory(paths.dataDir, ec))
        throw UsageError("cannot create the data folder " + paths.dataDir.string());
}

}  // namespace catnook
