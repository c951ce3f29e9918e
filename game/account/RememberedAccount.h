#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Storage;
}

namespace catnook {

// The account a device logs in automatically: its user name and the token of
// its last session, never a password. Kept in the data folder in a file only
// the user may read or write (mode 0600), next to the "IsLogin" mark.
struct RememberedAccount {
    static constexpr const char* kFile = "account.json";

    std::string userName;
    std::string token;

    // Whether "IsLogin" marks a remembered account.
    static bool IsLogin(const engine::Storage& storage);
    // The remembered account; nothing when there is none or its file cannot
    // be read (logged).
    static std::optional<RememberedAccount> Read(const engine::Storage& storage);
    // Sets "IsLogin" and replaces the file in one rename; false (logged)
    // when the disk refused.
    bool Write(engine::Storage& storage) const;
};

// A log-in from a form succeeded: the first account on a device marks the
// take-over of the account-less save; the account is logged in, remembered
// and current.
void SetUpOnLogin(engine::Storage& storage, const std::string& userName, const std::string& token);

}  // namespace catnook
