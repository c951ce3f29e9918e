// catnook-server as a whole process: command line, SIGTERM, SIGKILL.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

#include "support/ServerProcess.h"
#include "server/RawClient.h"
#include "server/TestDatabase.h"

namespace catnook::server::test {
namespace {

using catnook::test::ServerProcess;
using nlohmann::json;

// The timeouts keep a test from hanging on a server that is dead or stuck: the call then returns
// an empty result, which callers test before they read the status.
httplib::Client ClientFor(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(std::chrono::seconds(2));
    client.set_read_timeout(std::chrono::seconds(5));
    return client;
}

std::string RegisterOn(int port, const std::string& name) {
    auto r = ClientFor(port).Post("/v1/register", json{{"username", name}, {"password", "secret-pw"}}.dump(),
                                  "application/json");
    EXPECT_TRUE(r && r->status == 200);
    return r && r->status == 200 ? json::parse(r->body)["token"].get<std::string>() : "";
}

// The exit codes differ by cause: 0 after help, 2 for a flag value that cannot be parsed, 1 when
// the flags can be read but the database cannot be opened. The text checks make sure the output
// names the problem.
TEST(ServerCommandLineTest, HelpAndBadFlags) {
    std::string out;
    EXPECT_EQ(ServerProcess::RunToEnd({"--help"}, out), 0);
    EXPECT_NE(out.find("--database"), std::string::npos);
    EXPECT_NE(out.find("CATNOOK_"), std::string::npos);

    out.clear();
    EXPECT_EQ(ServerProcess::RunToEnd({"--port", "nope"}, out), 2);
    EXPECT_NE(out.find("--port"), std::string::npos);

    out.clear();
    EXPECT_EQ(ServerProcess::RunToEnd({"--database", "/nonexistent-dir/x/catnook.db", "--port", "0"}, out), 1);
    EXPECT_NE(out.find("cannot start"), std::string::npos);
}

// Gone or only a zombie waiting for its new parent to reap it.
bool ProcessEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    // The state letter follows the command name, which stands in brackets and may itself hold
    // spaces or brackets, so the search is for the last one: in "42 (a) b) Z 1" it finds the one
    // before " Z".
    const auto close = line.rfind(')');
    return close == std::string::npos || line.substr(close + 2, 1) == "Z";
}

// A test process that crashes takes its server with it, so nothing is left
// holding ctest's output pipe open.
TEST(ServerProcessLifetimeTest, ServerEndsWhenItsTestProcessIsKilled) {
    CATNOOK_REQUIRE_BACKEND(Backend::Sqlite);
    TestDatabase database(Backend::Sqlite);
    int pidPipe[2];
    ASSERT_EQ(pipe(pidPipe), 0);
    const pid_t testProcess = fork();
    // The child plays the test process that gets killed. It never returns into the test framework,
    // and SIGKILL runs no destructors, so it is not the cleanup of `server` that ends the server.
    if (testProcess == 0) {
        close(pidPipe[0]);
        alarm(20);  // ends by itself should the parent never kill it
        ServerProcess server(database.Address());
        const pid_t serverPid = server.Port() > 0 ? server.Pid() : -1;
        if (write(pidPipe[1], &serverPid, sizeof serverPid) != sizeof serverPid) _exit(1);
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, a child that dies before it starts a server
    // shows up as end of file instead of costing the full 15 s wait.
    close(pidPipe[1]);
    pid_t serverPid = -1;
    pollfd p{pidPipe[0], POLLIN, 0};
    if (poll(&p, 1, 15000) > 0) ASSERT_EQ(read(pidPipe[0], &serverPid, sizeof serverPid), sizeof serverPid);
    close(pidPipe[0]);
    kill(testProcess, SIGKILL);
    waitpid(testProcess, nullptr, 0);
    // Checked only after the child is killed and reaped, so a failed start does not leave it
    // running.
    ASSERT_GT(serverPid, 0) << "the server did not start in the child";

    bool ended = false;
    // At most 500 looks 10 ms apart, so the server has about 5 s to go.
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = ProcessEnded(serverPid);
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended) << "catnook-server " << serverPid << " outlived its parent";
    if (!ended) kill(serverPid, SIGKILL);
}

class ServerProcessTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        CATNOOK_REQUIRE_BACKEND(GetParam());
        database_ = std::make_unique<TestDatabase>(GetParam());
    }
    // Outlives the servers, which are locals of the test bodies, so a second server on the same
    // address finds what the first one stored.
    std::unique_ptr<TestDatabase> database_;
};

TEST_P(ServerProcessTest, SigtermFinishesTheRequestInFlight) {
    ServerProcess server(database_->Address());
    ASSERT_GT(server.Port(), 0);

    // A request half sent when SIGTERM arrives must still be answered.
    const std::string body = json{{"username", "late"}, {"password", "secret-pw"}}.dump();
    const std::string head = "POST /v1/register HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/json\r\nConnection: close\r\n"
                             "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(server.Port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The head promises the whole body but only five bytes of it follow, so the server is left in
    // the middle of reading when the signal comes.
    const std::string first = head + body.substr(0, 5);
    ASSERT_EQ(write(fd, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    // Let a request thread take the connection before the listener closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    server.Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string rest = body.substr(5);
    ASSERT_EQ(write(fd, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));

    std::string reply;
    char buffer[1024];
    // Reading to end of file works because the request asked for Connection: close; on a kept
    // connection this loop would wait for more.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) reply.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
    EXPECT_NE(reply.find("\"token\""), std::string::npos);
    EXPECT_EQ(server.WaitForExit(), 0);
}

// Clients that never finish their requests cannot hold SIGTERM up past the
// stop timeout; a whole request in flight is still answered.
TEST_P(ServerProcessTest, SigtermEndsWithinTheStopTimeoutDespiteSlowClients) {
    using namespace std::chrono_literals;
    // A costly hash keeps the registration below at work when SIGTERM comes.
    ServerProcess server(database_->Address(), {"--stop-timeout", "1", "--request-timeout", "60",
                                                "--hash-ops", "4", "--hash-memory", "134217728"});
    ASSERT_GT(server.Port(), 0);
    std::vector<std::unique_ptr<RawClient>> slow;
    // Each announces 100 bytes and sends one. At one more every 100 ms a body would need almost 10
    // s, far past the stop timeout of 1 s, and the request timeout of 60 s does not cut it short
    // either.
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.Port()));
        slow.back()->Send("POST /v1/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{");
    }
    // Two kinds of connection with nothing in flight: one that never spoke and one kept open after
    // its reply. Both must be closed, not waited for.
    RawClient idle(server.Port());
    RawClient kept(server.Port());
    kept.Send(RequestText("GET /healthz"));
    ASSERT_EQ(RawClient::StatusOf(kept.ReadReply(2000ms)), 200);

    RawClient working(server.Port());
    working.Send(RequestText("POST /v1/register", "",
                             json{{"username", "busy"}, {"password", "secret-pw"}}.dump()));
    std::this_thread::sleep_for(50ms);
    const auto signalled = std::chrono::steady_clock::now();
    server.Signal(SIGTERM);
    // The slow ones go on trickling; they must not matter.
    std::atomic<bool> done{false};
    // Shares `slow` with this thread, so the clients in it may be read only after the join below.
    std::thread trickle([&] {
        while (!done) {
            for (auto& c : slow) c->Send(" ");
            std::this_thread::sleep_for(100ms);
        }
    });
    EXPECT_EQ(RawClient::StatusOf(working.ReadReply(5000ms)), 200);
    EXPECT_TRUE(idle.ClosedWithin(1000ms));
    EXPECT_TRUE(kept.ClosedWithin(1000ms));
    EXPECT_EQ(server.WaitForExit(5000), 0);
    done = true;
    trickle.join();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 3s);
    for (auto& c : slow) EXPECT_EQ(c->ReadReply(0ms).find("200 OK"), std::string::npos);
}

// Several players post a counter into two keys; the server is killed while
// they do. After a restart every key holds at least the last value the
// server acknowledged (or the one whose answer was cut off), and both keys
// of a post always agree.
TEST_P(ServerProcessTest, KillDuringPostsLosesNoAcknowledgedWrite) {
    constexpr int kPlayers = 4;
    constexpr int kRounds = 3;
    auto server = std::make_unique<ServerProcess>(database_->Address());
    ASSERT_GT(server->Port(), 0);
    std::vector<std::string> tokens;
    for (int p = 0; p < kPlayers; ++p) tokens.push_back(RegisterOn(server->Port(), "streamer" + std::to_string(p)));
    // A player thread writes its own element only, and the test reads them after the join, so no
    // lock is needed.
    std::vector<long> acknowledged(kPlayers, 0);

    for (int round = 0; round < kRounds; ++round) {
        std::atomic<int> acks{0};
        std::vector<std::thread> players;
        const int port = server->Port();
        for (int p = 0; p < kPlayers; ++p) {
            players.emplace_back([&, p] {
                auto client = ClientFor(port);
                const httplib::Headers auth = {{"Authorization", "Bearer " + tokens[p]}};
                for (long next = acknowledged[p] + 1;; ++next) {
                    const std::string n = std::to_string(next);
                    // A and B carry the same number in one post, so unequal values after a restart
                    // would mean that half a post was stored.
                    const json post = {{"data", {{"A", n}, {"B", n}, {"Save", std::string(2000, 'a' + p)}}},
                                       {"permission", "Public"}};
                    auto r = client.Post("/v1/data", auth, post.dump(), "application/json");
                    if (!r || r->status != 200) return;  // the server is gone
                    // Set only once the 200 is in, so it never claims a write the server did not
                    // confirm.
                    acknowledged[p] = next;
                    ++acks;
                }
            });
        }
        // Kill at a different point of the stream each round.
        const int killAfter = 50 + 80 * round;
        for (int waited = 0; acks < killAfter && waited < 1000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        server->Signal(SIGKILL);
        for (auto& t : players) t.join();
        // The old server must be gone before another opens the same database: in the assignment
        // below the new one starts before the old object is destroyed.
        server->WaitForExit();
        ASSERT_GE(acks, killAfter) << "posts did not flow before the kill";

        server = std::make_unique<ServerProcess>(database_->Address());
        ASSERT_GT(server->Port(), 0);
        for (int p = 0; p < kPlayers; ++p) {
            auto r = ClientFor(server->Port()).Get("/v1/data", {{"Authorization", "Bearer " + tokens[p]}});
            ASSERT_TRUE(r && r->status == 200);
            const json data = json::parse(r->body)["data"];
            const long a = std::stol(data["A"]["Value"].get<std::string>());
            EXPECT_EQ(data["B"]["Value"], data["A"]["Value"]);
            // With 57 acknowledged, post 58 may have been stored while its answer was lost, so 57
            // and 58 are both right; 56 would be a lost write.
            EXPECT_GE(a, acknowledged[p]) << "player " << p << " round " << round;
            EXPECT_LE(a, acknowledged[p] + 1) << "player " << p << " round " << round;
            // The next round counts on from what is stored, so the bounds hold again even when the
            // cut-off post got through.
            acknowledged[p] = a;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerProcessTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

}  // namespace
}  // namespace catnook::server::test
