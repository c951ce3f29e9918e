// Slow, idle and numerous clients against a real server on loopback, with
// limits short enough for a test. Each case checks that others are still
// answered meanwhile, and that the server ends what it must end.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "server/RawClient.h"
#include "server/TestDatabase.h"
#include "server/TestServer.h"

namespace catnook::server::test {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Far more slow clients than the request threads (16) and than the old
// thread-per-connection server had threads.
constexpr int kHogs = 300;

Settings ShortLimits() {
    Settings s = TestServer::CheapSettings();
    s.connections.requestTimeout = 800ms;
    s.connections.idleTimeout = 800ms;
    s.connections.maxPerAddress = 1000;
    return s;
}

bool Healthy(int port, const std::string& from = "127.0.0.1") {
    RawClient c(port, from);
    c.Send(RequestText("GET /healthz"));
    return RawClient::StatusOf(c.ReadReply(1000ms)) == 200;
}

std::vector<std::unique_ptr<RawClient>> Connect(int port, int count, const std::string& from) {
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < count; ++i) clients.push_back(std::make_unique<RawClient>(port, from));
    return clients;
}

int ClosedWithin(std::vector<std::unique_ptr<RawClient>>& clients, std::chrono::milliseconds timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    int closed = 0;
    for (auto& c : clients) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        closed += c->ClosedWithin(std::max(left, 1ms));
    }
    return closed;
}

class ConnectionLimitsTest : public ::testing::Test {
protected:
    TestDatabase database_{Backend::Sqlite};
};

TEST_F(ConnectionLimitsTest, HeadersSentAByteAtATimeStarveNobodyAndMeetTheDeadline) {
    TestServer s(database_.Address(), ShortLimits());
    auto slow = Connect(s.Port(), kHogs, "127.0.0.2");
    const std::string head = RequestText("GET /healthz");
    // A byte every 100 ms on each: every single read is quick, only the whole
    // request is late. Past the 800 ms deadline the server must have ended them.
    for (std::size_t i = 0; i < 12; ++i) {
        for (auto& c : slow) c->Send(head.substr(i, 1));
        EXPECT_TRUE(Healthy(s.Port())) << "after " << i + 1 << " bytes";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(ClosedWithin(slow, 1500ms), kHogs);
}

TEST_F(ConnectionLimitsTest, ABodySentAByteAtATimeIsCutAtTheDeadline) {
    TestServer s(database_.Address(), ShortLimits());
    const std::string body = R"({"username":"slowpoke","password":"secret-pw"})";
    const std::string request = RequestText("POST /v1/register", "", body);
    const std::size_t headBytes = request.size() - body.size();
    RawClient c(s.Port());
    ASSERT_TRUE(c.Send(request.substr(0, headBytes)));
    const auto start = SteadyClock::now();
    bool closed = false;
    for (std::size_t i = 0; i < body.size() && !closed; ++i) {
        c.Send(body.substr(i, 1));
        closed = c.ClosedWithin(100ms);
        EXPECT_TRUE(Healthy(s.Port()));
    }
    const auto took = SteadyClock::now() - start;
    EXPECT_TRUE(closed);
    EXPECT_GT(took, 600ms);
    EXPECT_LT(took, 2000ms);
    // Nothing half-sent was stored.
    EXPECT_EQ(s.Login("slowpoke", "secret-pw").status, 404);
}

TEST_F(ConnectionLimitsTest, IdleConnectionsStarveNobodyAndAreClosed) {
    TestServer s(database_.Address(), ShortLimits());
    auto idle = Connect(s.Port(), kHogs, "127.0.0.2");
    EXPECT_TRUE(Healthy(s.Port()));

    // A kept-alive connection stays open between requests, up to the idle timeout.
    RawClient kept(s.Port());
    kept.Send(RequestText("GET /healthz"));
    EXPECT_EQ(RawClient::StatusOf(kept.ReadReply(1000ms)), 200);
    EXPECT_FALSE(kept.ClosedWithin(300ms));
    kept.Send(RequestText("GET /healthz"));
    EXPECT_EQ(RawClient::StatusOf(kept.ReadReply(1000ms)), 200);
    EXPECT_TRUE(kept.ClosedWithin(1500ms));

    EXPECT_EQ(ClosedWithin(idle, 1500ms), kHogs);
    EXPECT_TRUE(Healthy(s.Port()));
}

// The game keeps one connection for all its calls, minutes apart: the idle
// timeout must cost it nothing but a new connection.
TEST_F(ConnectionLimitsTest, AKeptAliveClientCarriesOnAfterTheIdleTimeout) {
    TestServer s(database_.Address(), ShortLimits());
    httplib::Client client("127.0.0.1", s.Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    auto r = client.Get("/healthz");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    std::this_thread::sleep_for(1000ms);  // past the 800 ms idle timeout
    r = client.Get("/healthz");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, 200);
}

struct CapCase {
    const char* name;
    int perAddress;
    int total;
    int refused;
    const char* error;
    bool otherAddressServed;
};

TEST_F(ConnectionLimitsTest, ConnectionsOverACapAreTurnedAwayAtOnce) {
    const std::vector<CapCase> cases = {
        {"per address", 3, 1000, 429, "TooManyRequests", true},
        {"in all", 1000, 3, 503, "ServiceUnavailable", false},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = TestServer::CheapSettings();
        settings.connections.maxPerAddress = c.perAddress;
        settings.connections.maxConnections = c.total;
        TestServer s(database_.Address(), settings);
        auto held = Connect(s.Port(), 3, "127.0.0.2");
        // Held connections are served.
        held[0]->Send(RequestText("GET /healthz"));
        EXPECT_EQ(RawClient::StatusOf(held[0]->ReadReply(1000ms)), 200);

        RawClient over(s.Port(), "127.0.0.2");
        const std::string reply = over.ReadReply(1000ms);
        EXPECT_EQ(RawClient::StatusOf(reply), c.refused) << reply;
        EXPECT_NE(reply.find(c.error), std::string::npos) << reply;
        EXPECT_TRUE(over.ClosedWithin(1000ms));
        EXPECT_EQ(Healthy(s.Port(), "127.0.0.3"), c.otherAddressServed);

        // A freed place can be taken again.
        held.pop_back();
        bool served = false;
        for (int attempt = 0; attempt < 50 && !served; ++attempt) {
            served = Healthy(s.Port(), "127.0.0.2");
            if (!served) std::this_thread::sleep_for(20ms);
        }
        EXPECT_TRUE(served);
    }
}

}  // namespace
}  // namespace catnook::server::test
