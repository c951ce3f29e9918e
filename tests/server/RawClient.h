#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace catnook::server::test {

// A client on a plain socket, for what an HTTP library will not send: bytes
// that trickle in, broken framing, connections that never speak.
class RawClient {
public:
    // Connects to the loopback `port` from `from`; any 127.x.y.z is a
    // loopback address, so tests can be several clients at once.
    explicit RawClient(int port, const std::string& from = "127.0.0.1");
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return fd_ >= 0; }
    // False once the server has closed or reset the connection.
    bool Send(std::string_view bytes);
    // One reply (status line, headers, a Content-Length body) or a "100
    // Continue", or what came before `timeout` ran out ("" for nothing).
    std::string ReadReply(std::chrono::milliseconds timeout);
    // Reads and drops until the server closes the connection; true when it
    // did within `timeout`.
    bool ClosedWithin(std::chrono::milliseconds timeout);

    // The status of a reply, or 0 when it is none.
    static int StatusOf(const std::string& reply);

private:
    int fd_ = -1;
    std::string pending_;
};

// A request in a line: "GET /healthz" -> the bytes of an HTTP/1.1 request.
std::string RequestText(const std::string& methodAndPath, const std::string& extraHeaders = "",
                        const std::string& body = "");

}  // namespace catnook::server::test
