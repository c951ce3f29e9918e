#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "support/ChildProcess.h"

namespace testing_support {

// Runs `body` in a child process where no file can grow by a single byte,
// as on a full disk, and says whether it returned true. The file-size limit
// fails each write that would grow a file (EFBIG) instead of killing the
// child, so the code under test sees the failure the way it sees ENOSPC;
// pipes and the terminal are not files and still take output.
inline bool RunWithNoRoomToWrite(const std::function<bool()>& body) {
    return RunInChild(
        [] {
            const rlimit none{0, 0};
            return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &none) == 0;
        },
        body);
}

}  // namespace testing_support
