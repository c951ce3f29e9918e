#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the game keeps its save: the --data-dir given, else
// $XDG_DATA_HOME/catnook, else ~/.local/share/catnook. Empty values count as
// not set. Throws StorageError when none of the three is known.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& dataDirFlag,
                                        const std::optional<std::string>& xdgDataHome,
                                        const std::optional<std::string>& home);

// The same, reading XDG_DATA_HOME and HOME from the environment.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& dataDirFlag);

}  // namespace engine
