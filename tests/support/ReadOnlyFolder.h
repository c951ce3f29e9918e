#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/ChildProcess.h"

namespace testing_support {

// Runs `body` in a child process that cannot write `folder` or anything in
// it, and says whether it returned true. Root writes through any mode, so
// when the tests run as root the folder is handed to an unprivileged user
// and the child becomes that user. The folder is given back afterwards.
inline bool RunWithReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& body) {
    namespace fs = std::filesystem;
    constexpr uid_t kNobody = 65534;
    const bool asRoot = ::geteuid() == 0;
    auto forEach = [&](const std::function<void(const fs::path&)>& apply) {
        apply(folder);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) apply(entry.path());
    };
    auto chown = [](const fs::path& p, uid_t uid) { return ::chown(p.c_str(), uid, uid); };
    if (asRoot) forEach([&](const fs::path& p) { (void)chown(p, kNobody); });
    forEach([](const fs::path& p) {
        fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    });

    const bool ok = RunInChild(
        [&] { return !asRoot || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0); }, body);

    forEach([](const fs::path& p) { fs::permissions(p, fs::perms::owner_write, fs::perm_options::add); });
    if (asRoot) forEach([&](const fs::path& p) { (void)chown(p, 0); });
    return ok;
}

}  // namespace testing_support
