/*
 * Starts the server binary with fork and exec and ties its life to the test. The constructor reads
 * the child's standard error through a pipe until the port shows up; after that the object
 * signals, waits for or kills the process by its pid. A pid of -1 means there is no child left to
 * act on, which the other members check first. RunToEnd is separate: it collects the output of one
 * complete run and keeps no state.
 */
#include "support/ServerProcess.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace catnook::test {
namespace {

constexpr int kStartTimeoutMs = 10000;

// A negative descriptor leaves that stream as inherited from the test. The argument array is built
// before fork, because the child of a process with several threads may only make async-signal-safe
// calls until it execs.
pid_t Spawn(const std::vector<std::string>& args, int outFd, int errFd) {
    std::vector<char*> argv;
    std::string binary = CATNOOK_SERVER_BINARY;
    argv.push_back(binary.data());
    // execv wants writable char pointers, so they point into this copy, which must outlive the
    // call.
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // A test that crashes must not leave the server holding ctest's
        // output pipe open. The parent may have died before the signal was
        // armed, hence the second look.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
        if (outFd >= 0) dup2(outFd, STDOUT_FILENO);
        if (errFd >= 0) dup2(errFd, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the test process's exit handlers and buffered
        // output, which the child has inherited.
        _exit(127);
    }
    return pid;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& database, const std::vector<std::string>& extraArgs) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    std::vector<std::string> args = {"--database", database, "--port", "0", "--hash-ops", "1",
                                     "--hash-memory", "8192", "--threads", "16",
                                     "--db-connections", "4"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = Spawn(args, -1, pipeFds[1]);
    // With the parent's write end closed, a server that dies early shows as end of file below
    // instead of a wait for the full timeout.
    close(pipeFds[1]);
    stderrFd_ = pipeFds[0];

    // The server names its port on its first line.
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{stderrFd_, POLLIN, 0};
        // Waits in slices of 100 ms so the deadline is checked again even when the server stays
        // silent.
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t n = read(stderrFd_, buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
        const auto at = output.find("listening on 127.0.0.1:");
        // 23 is the length of the searched text, so at + 23 is the port's first digit. The space
        // after the number must have arrived too: a read that ends in the middle of 45123 could
        // otherwise give port 45.
        if (at != std::string::npos && output.find(' ', at + 23) != std::string::npos) {
            port_ = std::stoi(output.substr(at + 23));
            return;
        }
    }
    ADD_FAILURE() << "catnook-server did not start: " << output;
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (stderrFd_ >= 0) close(stderrFd_);
}

void ServerProcess::Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

// Looks at the child at least once, even with a timeout of 0. Once the child is reaped pid_
// becomes -1, so a later call returns -1 at once and the destructor cannot signal a reused pid.
int ServerProcess::WaitForExit(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (pid_ > 0) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// Standard error goes into `output` as well, appended to what it already holds. There is no time
// limit.
int ServerProcess::RunToEnd(const std::vector<std::string>& args, std::string& output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t pid = Spawn(args, pipeFds[1], pipeFds[1]);
    close(pipeFds[1]);
    char buffer[4096];
    // Read to the end before waiting: a child that fills the pipe blocks until someone reads, and
    // waiting first would then hang both.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace catnook::test
