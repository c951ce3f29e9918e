// The database going away and coming back: /healthz says the process
// answers, /readyz whether it can serve, and requests after an outage do
// not fail on connections the outage left dead.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/TcpProxy.h"
#include "server/TestDatabase.h"
#include "server/TestServer.h"

namespace catnook::server::test {
namespace {

class ReadinessTest : public ::testing::TestWithParam<Backend> {};

TEST_P(ReadinessTest, ReadyWhileTheDatabaseAnswers) {
    CATNOOK_REQUIRE_BACKEND(GetParam());
    TestDatabase database(GetParam());
    TestServer s(database.Address());
    const HttpReply ready = s.Get("/readyz");
    EXPECT_EQ(ready.status, 200);
    EXPECT_EQ(ready.body["status"], "ready");
    EXPECT_EQ(s.Get("/healthz").status, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, ReadinessTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

// PostgreSQL behind a proxy the test can cut, as a stopped database would be.
class PostgresOutageTest : public ::testing::Test {
protected:
    void SetUp() override {
        CATNOOK_REQUIRE_BACKEND(Backend::Postgres);
        database_ = std::make_unique<TestDatabase>(Backend::Postgres);
        proxy_ = std::make_unique<TcpProxy>(TcpProxy::PortOf(database_->Address()));
        server_ = std::make_unique<TestServer>(proxy_->Rewrite(database_->Address()));
    }

    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<TcpProxy> proxy_;
    std::unique_ptr<TestServer> server_;
};

TEST_F(PostgresOutageTest, ReadyzFollowsTheDatabaseAndHealthzDoesNot) {
    TestServer& s = *server_;
    const std::string token = s.Register("outage");
    EXPECT_EQ(s.Get("/readyz").status, 200);

    proxy_->Cut();
    const HttpReply down = s.Get("/readyz");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.body["error"], "ServiceUnavailable");
    EXPECT_EQ(s.Get("/healthz").status, 200);
    EXPECT_EQ(s.Get("/v1/data", token).status, 503);

    proxy_->Restore();
    EXPECT_EQ(s.Get("/readyz").status, 200);
    EXPECT_EQ(s.Get("/v1/data", token).status, 200);
}

// A restart leaves every pooled connection dead while it still looks open.
// Each must be found out and replaced without failing the request on it.
TEST_F(PostgresOutageTest, ARestartFailsNoRequestOnTheConnectionsItLeftDead) {
    TestServer& s = *server_;
    const std::string token = s.Register("restart");
    proxy_->Cut();
    proxy_->Restore();

    // Enough requests at once that every pooled connection is taken.
    constexpr int kClients = 8;
    std::atomic<int> failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&] {
            for (int i = 0; i < 10; ++i) {
                if (s.Get("/v1/data", token).status != 200) ++failed;
            }
        });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(s.Post("/v1/data", nlohmann::json{{"data", {{"K", "v"}}}}, token).status, 200);
}

}  // namespace
}  // namespace catnook::server::test
