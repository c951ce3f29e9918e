/*
 * Speaks raw HTTP/1.1 over a blocking loopback socket, so a test decides which bytes go out and
 * when. ReadReply gathers what arrives in pending_ until one whole reply is there, cuts that off
 * and keeps the rest for the next call, so several replies come out in order. ClosedWithin reads
 * the socket directly and drops what it finds, so a reply that matters must be read before it.
 */
#include "server/RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace catnook::server::test {
namespace {

using SteadyClock = std::chrono::steady_clock;

int MillisLeft(SteadyClock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The length of the first whole reply in `text`, or 0 while it is incomplete.
std::size_t ReplyLength(const std::string& text) {
    const std::size_t end = text.find("\r\n\r\n");
    if (end == std::string::npos) return 0;
    const std::size_t headEnd = end + 4;
    std::size_t bodyBytes = 0;
    // Header names ignore case, so the search runs on a lowered copy of the head. The 17 skipped
    // characters are CRLF plus "content-length:"; stoul passes over the space after it. Without
    // that header the reply ends at the blank line, as a 100 Continue does.
    std::string head = text.substr(0, headEnd);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t length = head.find("\r\ncontent-length:");
    if (length != std::string::npos) bodyBytes = std::stoul(head.substr(length + 17));
    return text.size() >= headEnd + bodyBytes ? headEnd + bodyBytes : 0;
}

}  // namespace

RawClient::RawClient(int port, const std::string& from) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    int yes = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 in `source` lets the system choose the local port; bind has to come before connect
    // for the chosen source address to count.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

RawClient::~RawClient() {
    if (fd_ >= 0) close(fd_);
}

bool RawClient::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test process. send may take only part of the bytes, hence the loop.
        const ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string RawClient::ReadReply(std::chrono::milliseconds timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    for (;;) {
        if (const std::size_t length = ReplyLength(pending_)) {
            std::string reply = pending_.substr(0, length);
            pending_.erase(0, length);
            return reply;
        }
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, MillisLeft(deadline)) <= 0) break;
        char buffer[16384];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
    std::string partial;
    partial.swap(pending_);
    return partial;
}

bool RawClient::ClosedWithin(std::chrono::milliseconds timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, MillisLeft(deadline)) <= 0) return false;
        char buffer[16384];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        // Closing a socket with unread input makes TCP send a reset, so that counts as closed just
        // like an orderly end.
        if (n == 0 || (n < 0 && errno == ECONNRESET)) return true;
    }
}

int RawClient::StatusOf(const std::string& reply) {
    if (!reply.starts_with("HTTP/1.") || reply.size() < 12) return 0;
    return std::stoi(reply.substr(9, 3));
}

std::string RequestText(const std::string& methodAndPath, const std::string& extraHeaders,
                        const std::string& body) {
    std::string text = methodAndPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders;
    if (!body.empty()) text += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

}  // namespace catnook::server::test
