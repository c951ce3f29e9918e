#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace catnook::server::test {

// Forwards a loopback port to another, so a test can take a server away
// from its clients (every connection dropped, new ones refused, as when it
// stops or restarts) and bring it back on the same port.
class TcpProxy {
public:
    explicit TcpProxy(int targetPort);
    ~TcpProxy();
    TcpProxy(const TcpProxy&) = delete;
    TcpProxy& operator=(const TcpProxy&) = delete;

    int Port() const { return port_; }
    void Cut();
    void Restore();

    // `address` (a postgresql:// URL on 127.0.0.1) with its port replaced by this proxy's.
    std::string Rewrite(const std::string& address) const;
    static int PortOf(const std::string& address);

private:
    enum class Command { None, Cut, Restore, Quit };

    void Listen();
    void Loop();
    void Send(Command command);

    int targetPort_;
    int port_ = 0;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    std::vector<std::pair<int, int>> links_;  // client, server
    std::mutex mutex_;
    std::condition_variable done_;
    Command command_ = Command::None;
    std::thread thread_;
};

}  // namespace catnook::server::test
