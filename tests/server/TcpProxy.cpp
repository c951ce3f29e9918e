/*
 * Relays TCP bytes between loopback clients and one target port on a background thread, and can
 * drop its links and listen again on request. The constructor makes the wake pipe and the first
 * listener before starting the thread, so the port is known once it returns. After that, Cut,
 * Restore and the destructor go through Send, which stores a command under the mutex, wakes the
 * poll with one byte and blocks until Loop has carried it out.
 */
#include "server/TcpProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>

namespace catnook::server::test {
namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Copies what is waiting on `from` to `to`; false when either side is done.
bool Pass(int from, int to) {
    char buffer[16384];
    // Called once poll reports `from`, since a read with nothing waiting would block the whole
    // loop. Zero means the peer closed, a negative result an error.
    const ssize_t n = read(from, buffer, sizeof buffer);
    if (n <= 0) return false;
    for (ssize_t sent = 0; sent < n;) {
        // send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return, where SIGPIPE would end the test process.
        const ssize_t m = send(to, buffer + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
        if (m <= 0) return false;
        sent += m;
    }
    return true;
}

}  // namespace

TcpProxy::TcpProxy(int targetPort) : targetPort_(targetPort) {
    if (pipe(wake_) != 0) throw std::runtime_error("pipe failed");
    Listen();
    thread_ = std::thread([this] { Loop(); });
}

TcpProxy::~TcpProxy() {
    Send(Command::Quit);
    // The pipe is closed after the join because the loop polls it until it returns.
    thread_.join();
    close(wake_[0]);
    close(wake_[1]);
}

void TcpProxy::Listen() {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    // Lets Restore bind the same port while old connections still linger in TIME_WAIT.
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // port_ is 0 the first time, so the system picks a free port and getsockname reads it back.
    // Later calls bind that same number.
    sockaddr_in address = Loopback(port_);
    socklen_t size = sizeof address;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listenFd_, 64) != 0) {
        throw std::runtime_error("proxy cannot listen");
    }
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
}

void TcpProxy::Cut() { Send(Command::Cut); }
void TcpProxy::Restore() { Send(Command::Restore); }

// The loop thread owns every socket; the others only ask and wait.
void TcpProxy::Send(Command command) {
    std::unique_lock lock(mutex_);
    command_ = command;
    const char byte = 1;
    if (write(wake_[1], &byte, 1) != 1) throw std::runtime_error("proxy wake failed");
    // Waiting releases the mutex, which the loop needs to take the command and reset it to None.
    done_.wait(lock, [&] { return command_ == Command::None; });
}

void TcpProxy::Loop() {
    for (;;) {
        // Rebuilt each round in a fixed order: the pipe at 0, the listener at 1 if open, then two
        // entries per link.
        std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}};
        if (listenFd_ >= 0) fds.push_back({listenFd_, POLLIN, 0});
        for (auto [a, b] : links_) {
            fds.push_back({a, POLLIN, 0});
            fds.push_back({b, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) <= 0) continue;
        if (fds[0].revents) {
            char byte;
            (void)read(wake_[0], &byte, 1);
            std::lock_guard lock(mutex_);
            const Command command = command_;
            if (command == Command::Cut || command == Command::Quit) {
                for (auto [a, b] : links_) {
                    close(a);
                    close(b);
                }
                links_.clear();
                if (listenFd_ >= 0) close(listenFd_);
                listenFd_ = -1;
            } else if (command == Command::Restore && listenFd_ < 0) {
                Listen();
            }
            command_ = Command::None;
            done_.notify_all();
            if (command == Command::Quit) return;
            // The command may have changed the links and listener, so `fds` no longer matches
            // them.
            continue;
        }
        const bool accepting = listenFd_ >= 0 && fds[1].revents != 0;
        // With a listener the second link is at 4 and 5, without one at 3 and 4.
        std::size_t at = listenFd_ >= 0 ? 2 : 1;
        std::vector<std::pair<int, int>> alive;
        for (auto [a, b] : links_) {
            const bool fromA = fds[at++].revents != 0;
            const bool fromB = fds[at++].revents != 0;
            if ((fromA && !Pass(a, b)) || (fromB && !Pass(b, a))) {
                close(a);
                close(b);
            } else {
                alive.emplace_back(a, b);
            }
        }
        links_ = std::move(alive);
        // New links join after the pass above, as they have no entries in `fds` yet.
        if (accepting) {
            const int client = accept(listenFd_, nullptr, nullptr);
            const int server = socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in target = Loopback(targetPort_);
            if (client >= 0 && connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
                links_.emplace_back(client, server);
            } else {
                if (client >= 0) close(client);
                close(server);
            }
        }
    }
}

std::string TcpProxy::Rewrite(const std::string& address) const {
    return std::regex_replace(address, std::regex("127\\.0\\.0\\.1:[0-9]+"), "127.0.0.1:" + std::to_string(port_));
}

int TcpProxy::PortOf(const std::string& address) {
    std::smatch m;
    if (!std::regex_search(address, m, std::regex("127\\.0\\.0\\.1:([0-9]+)"))) {
        throw std::runtime_error("not a loopback address with a port");
    }
    return std::stoi(m[1]);
}

}  // namespace catnook::server::test
