#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace catnook::test {

// catnook-server run as a child process on a free loopback port, with cheap
// password hashing (the tests that use it do not check hash strength).
// The server is killed when the thread that started it ends (or the whole
// test process dies), so start it on the thread that owns it: a fixture's
// SetUp or the test body, never a short-lived worker thread.
class ServerProcess {
public:
    // Starts the server and waits (bounded) until it listens. Fails the
    // test with the server's own output when it does not.
    ServerProcess(const std::string& database, const std::vector<std::string>& extraArgs = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }
    void Signal(int signal);
    // Waits (bounded) for the process to end; its exit status, or -1 when
    // it had to be killed or died of a signal.
    int WaitForExit(int timeoutMs = 10000);

    // Runs the server binary to completion with `args`; its exit status and
    // standard output.
    static int RunToEnd(const std::vector<std::string>& args, std::string& output);

private:
    pid_t pid_ = -1;
    int stderrFd_ = -1;
    int port_ = 0;
};

}  // namespace catnook::test
