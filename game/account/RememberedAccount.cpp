/*
 * Keeps the last account's user name and session token on disk, so a later start can log in
 * without a password. Write builds a complete staging file, renames it over the old one and then
 * sets the "IsLogin" mark; Read tightens the file's mode if needed and checks its shape before
 * using it. SetUpOnLogin ties this to the shared DataManager state after a log-in.
 */
#include "game/account/RememberedAccount.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "game/account/DataManager.h"
#include "game/save/SaveKeys.h"

namespace catnook {
namespace {

// write may take fewer bytes than asked: if 60 of 100 go through, the next round starts at offset
// 60 with 40 left. An interrupted call is repeated; a result of 0 counts as failure, so the loop
// cannot spin forever.
bool WriteWhole(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool RememberedAccount::IsLogin(const engine::Storage& storage) { return storage.HasKey(SaveKeys::IsLogin); }

std::optional<RememberedAccount> RememberedAccount::Read(const engine::Storage& storage) {
    const std::filesystem::path file = storage.Folder() / kFile;
    // A copy made readable by others (a restored backup of the folder) is closed again.
    struct stat st {};
    // The mask 077 picks the group and other bits: 0644 leaves 044 and is closed, 0600 leaves 0
    // and stays as it is.
    if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        engine::Log::Info(std::string("The remembered account in ") + kFile + " was readable by others: closed");
        ::chmod(file.c_str(), 0600);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    // A parse failure yields a discarded value, which is not an object, so it ends here too. The
    // key checks must come before the lookups, since operator[] on a const object requires the key
    // to exist.
    if (!json.is_object() || !json.contains("userName") || !json["userName"].is_string() ||
        !json.contains("token") || !json["token"].is_string()) {
        engine::Log::Error(std::string("The remembered account in ") + kFile + " cannot be read");
        return std::nullopt;
    }
    return RememberedAccount{json["userName"], json["token"]};
}

bool RememberedAccount::Write(engine::Storage& storage) const {
    const std::filesystem::path file = storage.Folder() / kFile;
    const std::filesystem::path staging = storage.Folder() / (std::string(kFile) + ".new");
    const std::string bytes = nlohmann::json{{"userName", userName}, {"token", token}}.dump();
    // Made with the mode at once, so the token is never readable by others.
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The mode given to open applies only to a file it creates, so fchmod also covers a staging
    // file left from before. fsync precedes the rename so the final name does not come to stand
    // for unwritten content.
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 && WriteWhole(fd, bytes) && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even when an earlier step failed.
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(staging.c_str(), file.c_str()) == 0;
    if (!ok) {
        engine::Log::Error(std::string("The account could not be remembered: ") + std::strerror(errno));
        ::unlink(staging.c_str());
        return false;
    }
    try {
        storage.SetInt(SaveKeys::IsLogin, 1);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("\"IsLogin\" was not written: ") + e.what());
        return false;
    }
    return true;
}

void SetUpOnLogin(engine::Storage& storage, const std::string& userName, const std::string& token) {
    // Has to be asked before Write, which sets the very mark it tests.
    if (!RememberedAccount::IsLogin(storage)) DataManager::IsFirstSwitchToOnline = true;
    DataManager::IsLoginComplete = true;
    RememberedAccount{userName, token}.Write(storage);
    DataManager::UserName = userName;
}

}  // namespace catnook
