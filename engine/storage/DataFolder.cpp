/*
 * Picks the save folder from the flag, XDG_DATA_HOME and HOME, in that order. The three-argument
 * overload depends on its arguments alone, and the other one feeds it from the environment.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

#include "engine/storage/StorageError.h"

namespace engine {

namespace {
bool IsSet(const std::optional<std::string>& value) { return value && !value->empty(); }

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, so an unset variable is handled first.
    if (!value) return std::nullopt;
    return std::string(value);
}
}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::string>& dataDirFlag,
                                        const std::optional<std::string>& xdgDataHome,
                                        const std::optional<std::string>& home) {
    // The flag is taken as given: it may be relative, and no "catnook" is added.
    if (IsSet(dataDirFlag)) return std::filesystem::path(*dataDirFlag);
    // XDG says a relative value is to be ignored.
    if (IsSet(xdgDataHome) && std::filesystem::path(*xdgDataHome).is_absolute())
        return std::filesystem::path(*xdgDataHome) / "catnook";
    // With XDG_DATA_HOME "data" and HOME "/home/u" this gives "/home/u/.local/share/catnook".
    if (IsSet(home)) return std::filesystem::path(*home) / ".local" / "share" / "catnook";
    throw StorageError("no data folder: pass --data-dir, or set XDG_DATA_HOME or HOME");
}

std::filesystem::path ResolveDataFolder(const std::optional<std::string>& dataDirFlag) {
    return ResolveDataFolder(dataDirFlag, Environment("XDG_DATA_HOME"), Environment("HOME"));
}

}  // namespace engine
