// The backend facade against a real catnook-server on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "game/account/DataManager.h"
#include "support/ServerProcess.h"

namespace catnook {
namespace {

using namespace std::chrono_literals;

// A small record to read back through GetObject, filled by the from_json below.
struct Heart {
    int count = 0;
    std::string name;
};
// A template, so that it takes whatever JSON type the caller passes. Both reads throw on a missing
// key or a wrong type, and the parse test at the end expects GetObject to turn that into an empty
// answer.
template <class J>
void from_json(const J& j, Heart& h) {
    j.at("count").get_to(h.count);
    j.at("name").get_to(h.name);
}

// Feeds replies the way the game loop will: one dispatch a "frame".
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    // The steady clock keeps the limit right even if the system time is changed during a run.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so a reply delivered by the last dispatch still
    // counts even when the time has run out meanwhile.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        DataManager::DispatchReplies();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// What one call answered.
struct Reply {
    bool done = false;
    bool ok = false;
    BackendError error;
    // Stored from inside the callback, so a test can check that replies arrive on the thread that
    // dispatches them.
    std::thread::id thread;
};

// Builds a success callback that holds the Reply and the out pointer by address, so both must live
// until the call is answered or dropped by Shutdown. With out left null the result itself is
// ignored. The type must be named when out is omitted, as in Succeed<LoginResult>(r), because
// nothing else tells the compiler what Result is.
template <class Result>
DataManager::OnResult<Result> Succeed(Reply& r, Result* out = nullptr) {
    return [&r, out](const Result& result) {
        r = Reply{true, true, {}, std::this_thread::get_id()};
        if (out) *out = result;
    };
}

// The counterpart of Succeed, with the same lifetime rule for r. Exactly one of the two is
// expected to run for a call, and either one sets done.
inline DataManager::OnError Fail(Reply& r) {
    return [&r](const BackendError& e) { r = Reply{true, false, e, std::this_thread::get_id()}; };
}

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs that happen side by side from sharing a
        // database.
        folder_ = std::filesystem::temp_directory_path() /
                  ("catnook-client-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        server_ = std::make_unique<test::ServerProcess>((folder_ / "server.db").string(),
                                                        std::vector<std::string>{"--mail-domain", "@test.invalid"});
        // A fatal failure here skips the test body, but TearDown still runs, so it has to cope
        // with a half-finished set-up.
        ASSERT_GT(server_->Port(), 0);
        // These settings are static and outlive the test, which is why each fixture or test that
        // depends on them sets them again. They are in place before Init.
        DataManager::ServiceUrl = "http://127.0.0.1:" + std::to_string(server_->Port());
        // Has to match the mail domain the server was started with above.
        DataManager::EmailExtension = "@test.invalid";
        DataManager::ConnectTimeout = 2000ms;
        DataManager::ReadTimeout = 5000ms;
        DataManager::Init();
    }
    void TearDown() override {
        // The client stops first, while the server still runs; the server goes next, because its
        // database lies in the folder that is removed last.
        DataManager::Shutdown();
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Pumps until the callback has run and returns a copy of the reply. After a timeout ok is
    // still false, so an ASSERT on it stops the test there.
    Reply Wait(Reply& r) {
        EXPECT_TRUE(PumpUntil([&] { return r.done; })) << "no reply";
        return r;
    }

    std::filesystem::path folder_;
    std::unique_ptr<test::ServerProcess> server_;
};

TEST_F(DataManagerTest, RegisterPostAndReadBackOnTheMainThread) {
    Reply reg;
    LoginResult login;
    DataManager::Register("mika", "secret-pw", Succeed(reg, &login), Fail(reg));
    // Nothing runs until the game dispatches, however long the reply has been there.
    std::this_thread::sleep_for(50ms);
    // The server has had time to answer, but PumpUntil has not run yet, so the callback must still
    // be waiting.
    EXPECT_FALSE(reg.done);
    ASSERT_TRUE(Wait(reg).ok) << reg.error.message;
    EXPECT_EQ(reg.thread, std::this_thread::get_id());
    EXPECT_EQ(login.userName, "mika");

    Reply post;
    // Every value travels as text: a number as its digits, a record as a JSON object, and a list
    // as an object with the list under "Items".
    const UserDataEntries entries = {{"PlayerHeart", "1250"},
                                     {"LastTimeQuit", "2024/06/01 12:30:00"},
                                     {"PlayerData", R"({"count":3,"name":"Mochi"})"},
                                     {"Bowls", R"({"Items":[0,1,2,3,4]})"}};
    PostDataResult version;
    DataManager::PostData(entries, Succeed(post, &version), Fail(post));
    ASSERT_TRUE(Wait(post).ok) << post.error.message;
    // The first post of a new account gives version 1.
    EXPECT_EQ(version.dataVersion, 1);

    Reply all;
    UserDataResult data;
    DataManager::GetAllData(Succeed(all, &data), Fail(all));
    ASSERT_TRUE(Wait(all).ok) << all.error.message;
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(DataManager::GetInt(data, "PlayerHeart"), 1250);
    EXPECT_EQ(data["LastTimeQuit"].Value, "2024/06/01 12:30:00");
    EXPECT_FALSE(data["LastTimeQuit"].LastUpdated.empty());
    const auto heart = DataManager::GetObject<Heart>(data, "PlayerData");
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->count, 3);
    EXPECT_EQ(heart->name, "Mochi");
    EXPECT_EQ(DataManager::GetList<int>(data, "Bowls"), (std::vector<int>{0, 1, 2, 3, 4}));

    Reply some;
    UserDataResult picked;
    // A key the account does not have is left out of the answer; it does not make the call fail.
    DataManager::GetData({"PlayerHeart", "Nothing"}, Succeed(some, &picked), Fail(some));
    ASSERT_TRUE(Wait(some).ok);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.begin()->first, "PlayerHeart");
}

TEST_F(DataManagerTest, TheErrorsTheFormsShow) {
    Reply reg;
    DataManager::Register("nori", "secret-pw", Succeed<LoginResult>(reg), Fail(reg));
    // The name has to be taken before the cases run, since the first two rely on "nori" existing.
    ASSERT_TRUE(Wait(reg).ok);

    struct Case {
        std::function<void(Reply&)> call;
        BackendErrorCode code;
        std::string error;
    };
    // The enum carries the errors the client tells apart. Anything else becomes ServiceError, and
    // the service's own name for it, such as "InvalidUsername", is still found in the error text.
    const std::vector<Case> cases = {
        {[](Reply& r) { DataManager::Register("nori", "other-pw", Succeed<LoginResult>(r), Fail(r)); },
         BackendErrorCode::EmailAddressNotAvailable, "EmailAddressNotAvailable"},
        {[](Reply& r) { DataManager::Login("nori", "wrong-pw", Succeed<LoginResult>(r), Fail(r)); },
         BackendErrorCode::InvalidUsernameOrPassword, "InvalidUsernameOrPassword"},
        {[](Reply& r) { DataManager::Login("nobody", "secret-pw", Succeed<LoginResult>(r), Fail(r)); },
         BackendErrorCode::AccountNotFound, "AccountNotFound"},
        // Typed text goes as typed; the service refuses it.
        {[](Reply& r) { DataManager::Register("no way", "secret-pw", Succeed<LoginResult>(r), Fail(r)); },
         BackendErrorCode::ServiceError, "InvalidUsername"},
    };
    for (const Case& c : cases) {
        Reply r;
        c.call(r);
        // The callbacks refer to r, which ends with this pass of the loop, so the reply is awaited
        // before going on.
        Wait(r);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error.code, c.code) << c.error;
        EXPECT_EQ(r.error.error, c.error);
        EXPECT_FALSE(r.error.message.empty());
    }
}

TEST_F(DataManagerTest, DataCallsNeedALogIn) {
    Reply r;
    // Nobody has registered or logged in yet in this test, so there is no session to send along.
    DataManager::GetAllData(Succeed<UserDataResult>(r), Fail(r));
    Wait(r);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.code, BackendErrorCode::NotAuthenticated);

    // A log-in made after the register carries the session on.
    Reply reg, login, post;
    DataManager::Register("sumi", "secret-pw", Succeed<LoginResult>(reg), Fail(reg));
    ASSERT_TRUE(Wait(reg).ok);
    // Ends the client's session while the server keeps the account, so the post below depends on
    // the new log-in alone.
    DataManager::Shutdown();
    DataManager::Login("sumi", "secret-pw", Succeed<LoginResult>(login), Fail(login));
    // Sent without waiting for the log-in's reply. It succeeds only if the log-in takes effect
    // before the post goes out, so calls have to be carried out in the order they were made.
    DataManager::PostData({{"Tutorial", "1"}}, Succeed<PostDataResult>(post), Fail(post));
    ASSERT_TRUE(Wait(login).ok);
    EXPECT_TRUE(Wait(post).ok) << post.error.message;
}

TEST_F(DataManagerTest, ATokenLogsItsUserInAgainWithAFreshOneAndAWrongOneIsRefused) {
    Reply reg;
    LoginResult first;
    DataManager::Register("kiri", "secret-pw", Succeed(reg, &first), Fail(reg));
    ASSERT_TRUE(Wait(reg).ok);
    ASSERT_FALSE(first.token.empty());
    // Drops the session of the registration, as a restart of the game would; only the name and the
    // token are carried over.
    DataManager::Shutdown();

    Reply again, post;
    LoginResult renewed;
    DataManager::LoginWithToken("kiri", first.token, Succeed(again, &renewed), Fail(again));
    DataManager::PostData({{"PlayerHeart", "5"}}, Succeed<PostDataResult>(post), Fail(post));
    ASSERT_TRUE(Wait(again).ok) << again.error.message;
    EXPECT_EQ(renewed.userName, "kiri");
    EXPECT_FALSE(renewed.token.empty());
    // Logging in with a token hands out a new one, so a caller that stores tokens has to replace
    // the old one.
    EXPECT_NE(renewed.token, first.token);
    EXPECT_TRUE(Wait(post).ok) << "the fresh session carries the calls after it";

    // Two ways to be wrong: the right name with a made-up token, and a genuine token under another
    // user's name. The second shows that a token is tied to its user.
    for (const auto& [name, token] : {std::pair<std::string, std::string>{"kiri", "forged"},
                                      {"someone", renewed.token}}) {
        Reply refused;
        DataManager::LoginWithToken(name, token, Succeed<LoginResult>(refused), Fail(refused));
        Wait(refused);
        EXPECT_FALSE(refused.ok) << name;
        EXPECT_EQ(refused.error.code, BackendErrorCode::NotAuthenticated) << name;
    }
}

TEST_F(DataManagerTest, TheServiceIsReachableWhenItsHealthCheckAnswers) {
    // Empty means no answer yet, which a plain bool could not tell apart from "unreachable".
    std::optional<bool> reachable;
    DataManager::CheckReachable([&](bool ok) { reachable = ok; });
    ASSERT_TRUE(PumpUntil([&] { return reachable.has_value(); }));
    EXPECT_TRUE(*reachable);
}

// A socket that takes connections into its backlog and never answers.
class SilentPort {
public:
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        // The port stays 0, which lets the system pick a free one; getsockname below reads back
        // which it was.
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        // The system completes the handshake for queued connections without an accept, so a client
        // connects normally and then waits in vain for its reply. That is how the read limit is
        // reached instead of the connect limit.
        listen(fd_, 8);
        socklen_t length = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length);
        // The address holds the port in network byte order.
        port_ = ntohs(addr.sin_port);
    }
    ~SilentPort() { close(fd_); }
    int Port() const { return port_; }

private:
    int fd_;
    int port_;
};

TEST(DataManagerNetworkTest, NoServiceIsAnErrorReplyNotAHang) {
    int closedPort = 0;
    { closedPort = SilentPort().Port(); }  // bound once, now nobody listens there
    SilentPort silent;
    // The closed port refuses the connection, while the silent one accepts it and lets the 300 ms
    // read limit run out. Both have to end in the same NetworkError.
    for (int port : {closedPort, silent.Port()}) {
        DataManager::ServiceUrl = "http://127.0.0.1:" + std::to_string(port);
        DataManager::ConnectTimeout = 300ms;
        DataManager::ReadTimeout = 300ms;
        Reply r;
        DataManager::Login("mika", "secret-pw", Succeed<LoginResult>(r), Fail(r));
        EXPECT_TRUE(PumpUntil([&] { return r.done; }, 5s)) << port;
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error.code, BackendErrorCode::NetworkError);
        EXPECT_EQ(r.thread, std::this_thread::get_id());
        // Run before r goes out of scope, so that no waiting callback can still refer to it, and
        // before the next address is set.
        DataManager::Shutdown();
    }
}

TEST(DataManagerNetworkTest, NoServiceAndASilentOneAreUnreachableWithinTheLimit) {
    int closedPort = 0;
    { closedPort = SilentPort().Port(); }
    SilentPort silent;
    // Changed for this test only and put back at its end, because the setting is static.
    DataManager::ReachTimeout = 300ms;
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(closedPort),
                                  "http://127.0.0.1:" + std::to_string(silent.Port()), std::string()}) {
        DataManager::ServiceUrl = url;
        std::optional<bool> reachable;
        DataManager::CheckReachable([&](bool ok) { reachable = ok; });
        EXPECT_TRUE(PumpUntil([&] { return reachable.has_value(); }, 5s)) << url;
        // A missing answer counts as reachable here, so silence fails the check instead of passing
        // for a "no".
        EXPECT_FALSE(reachable.value_or(true)) << url;
        // Without a service every call fails the same way, at the next dispatch.
        Reply r;
        if (url.empty()) {
            DataManager::PostData({{"K", "v"}}, Succeed<PostDataResult>(r), Fail(r));
            // Even a failure known at once is not reported from inside PostData; the caller's
            // callback runs only at a later dispatch.
            EXPECT_FALSE(r.done);
            EXPECT_TRUE(PumpUntil([&] { return r.done; }, 1s));
            EXPECT_EQ(r.error.code, BackendErrorCode::NetworkError);
            // A failed post leaves the count as well, otherwise WaitForPosts would wait for it.
            EXPECT_EQ(DataManager::PendingPosts(), 0);
        }
        DataManager::Shutdown();
    }
    DataManager::ReachTimeout = 3000ms;
}

TEST(DataManagerNetworkTest, ShutdownDropsPendingCallsPromptly) {
    SilentPort silent;
    DataManager::ServiceUrl = "http://127.0.0.1:" + std::to_string(silent.Port());
    DataManager::ReadTimeout = 5000ms;
    bool called = false;
    for (int i = 0; i < 3; ++i) {
        DataManager::GetAllData([&](const UserDataResult&) { called = true; },
                                [&](const BackendError&) { called = true; });
    }
    // Gives the first call time to be under way, so Shutdown has to deal with a request in
    // progress as well as with queued ones.
    std::this_thread::sleep_for(50ms);
    const auto start = std::chrono::steady_clock::now();
    DataManager::Shutdown();
    // The limit is below the 5 s read timeout, so waiting out even one of the three requests would
    // fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    // No reply is left over for a later dispatch, so neither callback can run after Shutdown.
    EXPECT_EQ(DataManager::DispatchReplies(), 0u);
    EXPECT_FALSE(called);
}

TEST(DataManagerNetworkTest, WaitingForAPostGivesUpAtItsLimitAndAnAnsweredOneEndsTheWait) {
    SilentPort silent;
    DataManager::ServiceUrl = "http://127.0.0.1:" + std::to_string(silent.Port());
    DataManager::ReadTimeout = 5000ms;
    // Empty callbacks are allowed for a caller that does not care about the outcome.
    DataManager::PostData({{"K", "v"}}, {}, {});
    // The post counts as pending as soon as the call returns, before any dispatch.
    EXPECT_EQ(DataManager::PendingPosts(), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(DataManager::WaitForPosts(200ms));
    const auto waited = std::chrono::steady_clock::now() - start;
    // It must use its whole limit, since the silent port never answers, yet return well before the
    // 5 s read timeout.
    EXPECT_GE(waited, 200ms);
    EXPECT_LT(waited, 3s);
    DataManager::Shutdown();
    EXPECT_EQ(DataManager::PendingPosts(), 0);

    // A post that fails at once (no service) is no longer waited for.
    DataManager::ServiceUrl.clear();
    DataManager::PostData({{"K", "v"}}, {}, {});
    // The test dispatches nothing itself, so WaitForPosts has to notice the failure on its own.
    EXPECT_TRUE(DataManager::WaitForPosts(2s));
}

TEST(DataManagerParseTest, ValuesThatDoNotParseGiveTheEmptyAnswer) {
    // Each entry is a Value followed by its LastUpdated, which is left empty because parsing does
    // not need it.
    const UserDataResult data = {{"Int", {"42", ""}},       {"Negative", {"-7", ""}},
                                 {"Word", {"many", ""}},    {"Trailing", {"12x", ""}},
                                 {"Huge", {"99999999999", ""}}, {"Record", {R"({"count":1,"name":"a"})", ""}},
                                 {"BadJson", {"{", ""}},    {"WrongType", {R"({"count":"x","name":"a"})", ""}},
                                 {"List", {R"({"Items":[1,2]})", ""}}, {"BareList", {"[1,2]", ""}}};
    EXPECT_EQ(DataManager::GetInt(data, "Int"), 42);
    EXPECT_EQ(DataManager::GetInt(data, "Negative"), -7);
    // The whole text has to be a number that fits an int: "12x" is not read as 12, and 99999999999
    // is above the 32-bit maximum of 2147483647. A caller cannot tell these from a stored 0.
    for (const char* key : {"Word", "Trailing", "Huge", "Missing"}) EXPECT_EQ(DataManager::GetInt(data, key), 0) << key;

    EXPECT_TRUE(DataManager::GetObject<Heart>(data, "Record"));
    // "Int" holds 42, which is valid JSON but not an object, so it gives no Heart either.
    for (const char* key : {"BadJson", "WrongType", "Missing", "Int"}) {
        EXPECT_FALSE(DataManager::GetObject<Heart>(data, key)) << key;
    }
    EXPECT_EQ(DataManager::GetList<int>(data, "List"), (std::vector<int>{1, 2}));
    // A list counts only under "Items": a bare [1,2] is refused, and so is an object without that
    // key.
    for (const char* key : {"BareList", "Record", "BadJson", "Missing"}) {
        EXPECT_TRUE(DataManager::GetList<int>(data, key).empty()) << key;
    }
}

}  // namespace
}  // namespace catnook
