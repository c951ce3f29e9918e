// Request framing a proxy in front and this server must read alike, and
// limits that hold however a body or a header is framed. Raw bytes against a
// real server on loopback; each refusal must come at once, not after a
// timeout, and store nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/RawClient.h"
#include "server/TestDatabase.h"
#include "server/TestServer.h"

namespace catnook::server::test {
namespace {

using namespace std::chrono_literals;

// The cases below are set against this limit of 65536 bytes: a body padded to kMaxBody + 1 is one
// byte over, and a Content-Length of 1000000 is far over by its number alone.
constexpr std::size_t kMaxBody = 64 * 1024;

Settings SmallBodies() {
    Settings s = TestServer::CheapSettings();
    s.limits.maxBodyBytes = kMaxBody;
    return s;
}

// Cuts `body` into chunks, each sent as its size in hex, CRLF, the bytes, CRLF, and ends with the
// zero-size chunk. "abcdefgh" in chunks of 5 gives 5, abcde, 3, fgh, 0. `chunkBytes` must be above
// zero, or the loop never moves on.
std::string Chunked(const std::string& body, std::size_t chunkBytes) {
    std::string out;
    char size[32];
    for (std::size_t at = 0; at < body.size(); at += chunkBytes) {
        const std::string chunk = body.substr(at, chunkBytes);
        std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
        out += size + chunk + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// A registration of `name`, padded with JSON white space to `bytes`.
std::string RegisterBody(const std::string& name, std::size_t bytes = 0) {
    std::string body = nlohmann::json{{"username", name}, {"password", "secret-pw"}}.dump();
    // The spaces go in just before the closing brace, so the JSON stays valid and the whole is
    // exactly `bytes` long. A `bytes` no larger than the plain body, such as the default 0, adds
    // nothing.
    if (body.size() < bytes) body.insert(body.size() - 1, bytes - body.size(), ' ');
    return body;
}

// The index in the name keeps the headers distinct. The Host line a case adds counts too:
// Headers(99) makes a request of 100 headers, Headers(101) one of 102.
std::string Headers(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "X-Filler-" + std::to_string(i) + ": v\r\n";
    return out;
}

std::string ErrorOf(const std::string& reply) {
    const auto body = nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n") + 4), nullptr, false);
    return body.is_object() ? body.value("error", "") : "";
}

struct FramingCase {
    std::string name;
    std::string request;
    int status;
    std::string error;
    // The user the request would register, when it gets through.
    std::string user;
};

class FramingTest : public ::testing::Test {
protected:
    TestDatabase database_{Backend::Sqlite};
};

TEST_F(FramingTest, EveryFramingIsHeldToTheLimitsAndAnsweredAtOnce) {
    TestServer s(database_.Address(), SmallBodies());
    const std::string post = "POST /v1/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    const std::string small = RegisterBody("fits");
    const std::string length = "Content-Length: " + std::to_string(small.size()) + "\r\n";
    // The 5 * kMaxBody body travels in 80 chunks of 4096 bytes, each well under the limit, so only
    // a running total catches it; the single chunk of 65537 bytes gives itself away in its size
    // line. The refused framing cases share the user "fits", so one wrongly stored registration
    // also fails the login check of the cases after it.
    const std::vector<FramingCase> cases = {
        {"chunked within the limit", post + "Transfer-Encoding: chunked\r\n\r\n" + Chunked(RegisterBody("chunky"), 7),
         200, "", "chunky"},
        {"chunked over the limit", post + "Transfer-Encoding: chunked\r\n\r\n" +
                                       Chunked(RegisterBody("chunkbig", 5 * kMaxBody), 4096),
         413, "RequestTooLarge", "chunkbig"},
        {"one chunk over the limit", post + "Transfer-Encoding: chunked\r\n\r\n" +
                                         Chunked(RegisterBody("onechunk", kMaxBody + 1), kMaxBody + 1),
         413, "RequestTooLarge", "onechunk"},
        {"length over the limit, no body sent", post + "Content-Length: 1000000\r\n\r\n", 413, "RequestTooLarge", ""},
        {"100-continue over the limit", post + "Expect: 100-continue\r\nContent-Length: 1000000\r\n\r\n", 413,
         "RequestTooLarge", ""},
        {"two different lengths", post + length + "Content-Length: 3\r\n\r\n" + small, 400, "InvalidRequest", "fits"},
        {"a length and chunked", post + length + "Transfer-Encoding: chunked\r\n\r\n" + Chunked(small, 5), 400,
         "InvalidRequest", "fits"},
        {"chunked and a length", post + "Transfer-Encoding: chunked\r\n" + length + "\r\n" + Chunked(small, 5), 400,
         "InvalidRequest", "fits"},
        {"a coding other than chunked", post + "Transfer-Encoding: gzip\r\n\r\n" + small, 400, "InvalidRequest",
         "fits"},
        {"chunked twice", post + "Transfer-Encoding: chunked, chunked\r\n\r\n" + Chunked(small, 5), 400,
         "InvalidRequest", "fits"},
        {"negative length", post + "Content-Length: -5\r\n\r\n" + small, 400, "InvalidRequest", "fits"},
        {"overflowing length", post + "Content-Length: 99999999999999999999999\r\n\r\n" + small, 400,
         "InvalidRequest", "fits"},
        {"a hundred headers", "GET /healthz HTTP/1.1\r\n" + Headers(99) + "Host: 127.0.0.1\r\n\r\n", 200, "", ""},
        {"too many headers", "GET /healthz HTTP/1.1\r\n" + Headers(101) + "Host: 127.0.0.1\r\n\r\n", 431,
         "RequestTooLarge", ""},
        {"two thousand headers", "GET /healthz HTTP/1.1\r\n" + Headers(2000) + "\r\n", 431, "RequestTooLarge", ""},
        {"one header too long", "GET /healthz HTTP/1.1\r\nX-Big: " + std::string(20000, 'b') + "\r\n\r\n", 431,
         "RequestTooLarge", ""},
        {"request line too long", "GET /healthz?" + std::string(20000, 'q') + " HTTP/1.1\r\n\r\n", 414,
         "RequestTooLarge", ""},
    };
    for (const FramingCase& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(s.Port());
        // The result is not checked: a server that refuses early may close before a long request
        // is fully sent, and the reply still has to be read.
        client.Send(c.request);
        // An answer at once: a server that waits on a body that never comes
        // would time out here.
        const std::string reply = client.ReadReply(1000ms);
        EXPECT_EQ(RawClient::StatusOf(reply), c.status) << reply.substr(0, 200);
        // After a refusal the end of the request is in doubt, so the connection must not carry
        // another one: leftover bytes could be taken for a new request.
        if (c.status != 200) {
            EXPECT_EQ(ErrorOf(reply), c.error);
            EXPECT_TRUE(client.ClosedWithin(1000ms));
        }
        if (!c.user.empty()) {
            EXPECT_EQ(s.Login(c.user, "secret-pw").status, c.status == 200 ? 200 : 404);
        }
    }
    EXPECT_EQ(s.Get("/healthz").status, 200);
}

TEST_F(FramingTest, ContinueIsSentOnlyForABodyWithinTheLimit) {
    TestServer s(database_.Address(), SmallBodies());
    const std::string body = RegisterBody("patient");
    RawClient client(s.Port());
    // Only the head goes out here. The body waits for the interim reply, so a server that wanted
    // the body first would leave both sides waiting until ReadReply gives up after a second.
    client.Send("POST /v1/register HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
                "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n");
    EXPECT_TRUE(client.ReadReply(1000ms).starts_with("HTTP/1.1 100 Continue\r\n"));
    client.Send(body);
    EXPECT_EQ(RawClient::StatusOf(client.ReadReply(1000ms)), 200);
}

// The limit holds while the body is read: the refusal comes while the client
// is still sending, long before a body of many times the limit is through.
TEST_F(FramingTest, AnEndlessChunkedBodyIsRefusedAfterTheLimit) {
    TestServer s(database_.Address(), SmallBodies());
    RawClient client(s.Port());
    client.Send("POST /v1/register HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    // 0x4000 is 16384 bytes, so four chunks reach the 65536-byte limit and the fifth passes it.
    const std::string chunk = "4000\r\n" + std::string(0x4000, ' ') + "\r\n";
    constexpr std::size_t kEndless = 256 * 1024 * 1024;
    std::size_t sent = 0;
    std::string reply;
    while (sent < kEndless && reply.empty()) {
        if (!client.Send(chunk)) break;
        sent += chunk.size();
        reply = client.ReadReply(0ms);
    }
    if (reply.empty()) reply = client.ReadReply(1000ms);
    EXPECT_EQ(RawClient::StatusOf(reply), 413) << reply;
    // `sent` also counts bytes still in socket buffers, so it can run well past the limit; 64 MiB
    // leaves room for that yet is far below the 256 MiB on offer.
    EXPECT_LT(sent, kEndless / 4);
}

}  // namespace
}  // namespace catnook::server::test
