#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// Runs `body` in a forked child after `prepare` (which sets the child's
// limits or user) and says whether both returned true. The child cannot use
// gtest's checks: it reports through its exit status.
inline bool RunInChild(const std::function<bool()>& prepare, const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (!prepare()) ::_exit(3);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
