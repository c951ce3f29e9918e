#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/account/CloudCopy.h"

namespace engine {
class Storage;
}

namespace catnook {

// Copies of a save that another one replaced (the cloud copy over the local
// save, or the local save posted over a newer cloud copy), kept in the data
// folder as the entries of a full post, so none is lost without a way back.
class SaveBackups {
public:
    static constexpr const char* kPrefix = "Backup-";
    // The oldest go beyond this many per account.
    static constexpr size_t kKept = 10;

    struct Entry {
        std::string key;  // the file in the data folder
        std::string why;
        int hearts = 0;
        int cats = 0;
        std::string lastPlayed;
    };

    SaveBackups(engine::Storage& storage, std::string userName);

    // Keeps `copy`; false (logged) when the disk refused.
    bool Keep(const CloudCopy& copy, const std::string& why);
    // This account's backups, newest first.
    std::vector<Entry> List() const;
    // The copy a backup holds; nothing when it cannot be read (logged).
    std::optional<CloudCopy> Read(const std::string& key) const;

private:
    std::string Prefix() const;

    engine::Storage& storage_;
    std::string userName_;
};

}  // namespace catnook
