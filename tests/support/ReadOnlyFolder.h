#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/ChildProcess.h"

namespace testing_support {

// Runs `body` in a child process that cannot write `folder` or anything in
// it, and says whether it returned true. Root writes through any mode, so
// when the tests run as root the child gives up the right to override file
// modes (it may still read everything, so a checkout in a private folder
// works). The folder is given back afterwards.
inline bool RunWithReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& body) {
    namespace fs = std::filesystem;
    const bool asRoot = ::geteuid() == 0;
    auto dropOverride = [] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) return false;
        for (int cap : {CAP_DAC_OVERRIDE, CAP_FOWNER}) {
            data[cap / 32].effective &= ~(1u << (cap % 32));
            data[cap / 32].permitted &= ~(1u << (cap % 32));
        }
        return ::syscall(SYS_capset, &header, data) == 0;
    };
    auto forEach = [&](const std::function<void(const fs::path&)>& apply) {
        apply(folder);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) apply(entry.path());
    };
    forEach([](const fs::path& p) {
        fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    });

    const bool ok = RunInChild(
        [&] { return !asRoot || dropOverride(); }, body);

    forEach([](const fs::path& p) { fs::permissions(p, fs::perms::owner_write, fs::perm_options::add); });
    return ok;
}

}  // namespace testing_support
