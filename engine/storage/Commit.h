#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/StorageWriter.h"

namespace engine {

class Storage;

// One all-or-nothing save. Nothing reaches the disk until Apply: then the new
// files are written under temporary names and synced, one SQLite transaction
// records the preferences together with the list of files to rename, and the
// renames follow. A crash before that transaction leaves the old save; after
// it, the next open of the folder finishes the renames.
class Commit : public StorageWriter {
public:
    explicit Commit(Storage& storage) : storage_(storage) {}

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void WriteFile(std::string_view key, std::string_view bytes) override;

    // Writes everything gathered; throws StorageError (and changes nothing
    // that a later open would keep) when the disk refuses.
    void Apply();

private:
    struct Deleted {};
    using Preference = std::variant<int, std::string, Deleted>;

    Storage& storage_;
    // Later writes of a key replace earlier ones.
    std::map<std::string, Preference, std::less<>> preferences_;
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace engine
