// The wire contract, run against each storage backend.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "server/RawClient.h"
#include "server/TestDatabase.h"
#include "server/TestServer.h"

namespace catnook::server::test {
namespace {

using nlohmann::json;

// Each TEST_P below runs once per storage backend. Members are destroyed in reverse order, so the
// server goes before the database it is connected to.
class ApiTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        CATNOOK_REQUIRE_BACKEND(GetParam());
        database_ = std::make_unique<TestDatabase>(GetParam());
    }

    // Starts a server on the test's one database, so a second call sees what the first one stored.
    // Assigning the new server destroys the old one, and references returned earlier then dangle.
    TestServer& Server(Settings settings = TestServer::CheapSettings()) {
        server_ = std::make_unique<TestServer>(database_->Address(), std::move(settings));
        return *server_;
    }

    // Wraps plain key and value pairs in the envelope that /v1/data expects. Tests that need a
    // malformed envelope or a value that is not a string write their JSON by hand instead.
    static json Post(const json& data) { return json{{"data", data}, {"permission", "Public"}}; }

    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<TestServer> server_;
};

TEST_P(ApiTest, RegisterLogInPostAndReadBack) {
    TestServer& s = Server();
    const std::string registered = s.Register("alice");
    ASSERT_FALSE(registered.empty());

    const HttpReply login = s.Login("alice", "secret-pw");
    ASSERT_EQ(login.status, 200) << login.body.dump();
    EXPECT_EQ(login.body["username"], "alice");
    const std::string token = login.body["token"];
    EXPECT_NE(token, registered);

    // Both sessions work: the register one and the log-in one.
    const std::string save(30 * 1024, 'x');
    HttpReply post = s.Post("/v1/data", Post({{"PlayerHeart", "500"}, {"PlayerData", save}}), token);
    ASSERT_EQ(post.status, 200) << post.body.dump();
    // The version counts the user's posts, not those of a session: the log-in token's post gives 1
    // and the register token's post below gives 2.
    EXPECT_EQ(post.body["dataVersion"], 1);
    post = s.Post("/v1/data", Post({{"PlayerHeart", "750"}, {"LastTimeQuit", "2024/05/01 10:00:00"}}),
                  registered);
    ASSERT_EQ(post.status, 200);
    EXPECT_EQ(post.body["dataVersion"], 2);

    const HttpReply all = s.Get("/v1/data", token);
    ASSERT_EQ(all.status, 200);
    const json& data = all.body["data"];
    // Posts merge into what is held. PlayerHeart was in both and keeps the later value, PlayerData
    // came only with the first and LastTimeQuit only with the second, which makes three keys.
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data["PlayerHeart"]["Value"], "750");
    EXPECT_EQ(data["PlayerData"]["Value"], save);
    EXPECT_EQ(data["LastTimeQuit"]["Value"], "2024/05/01 10:00:00");
    EXPECT_TRUE(data["PlayerHeart"]["LastUpdated"].is_string());

    // A key that was asked for but is not held is left out of the reply; it is not an error and
    // does not come back as null.
    const HttpReply some = s.Get("/v1/data?keys=PlayerHeart,Missing", token);
    ASSERT_EQ(some.status, 200);
    ASSERT_EQ(some.body["data"].size(), 1u);
    EXPECT_EQ(some.body["data"]["PlayerHeart"]["Value"], "750");
}

TEST_P(ApiTest, NewUserHasNoData) {
    TestServer& s = Server();
    const HttpReply all = s.Get("/v1/data", s.Register("fresh"));
    ASSERT_EQ(all.status, 200);
    EXPECT_TRUE(all.body["data"].is_object());
    EXPECT_TRUE(all.body["data"].empty());
}

TEST_P(ApiTest, ErrorsTheGameTellsApart) {
    TestServer& s = Server();
    s.Register("bob");

    HttpReply r = s.Post("/v1/register", json{{"username", "bob"}, {"password", "other-pw"}});
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(r.body["error"], "EmailAddressNotAvailable");
    // The e-mail is the name plus the domain, and e-mails ignore case.
    r = s.Post("/v1/register", json{{"username", "BOB"}, {"password", "other-pw"}});
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(r.body["error"], "EmailAddressNotAvailable");

    r = s.Login("bob", "wrong-pw");
    EXPECT_EQ(r.status, 401);
    EXPECT_EQ(r.body["error"], "InvalidUsernameOrPassword");

    // An unknown name and a wrong password get different answers, 404 and 401, so the game can
    // tell the two apart.
    r = s.Login("nobody", "secret-pw");
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body["error"], "AccountNotFound");
}

TEST_P(ApiTest, TokenReachesOnlyItsOwnUsersData) {
    TestServer& s = Server();
    const std::string alice = s.Register("alice");
    const std::string eve = s.Register("eve");
    ASSERT_EQ(s.Post("/v1/data", Post({{"PlayerHeart", "900"}}), alice).status, 200);

    // Eve writes the same key: her own copy, not Alice's.
    ASSERT_EQ(s.Post("/v1/data", Post({{"PlayerHeart", "1"}, {"Extra", "e"}}), eve).status, 200);
    EXPECT_EQ(s.Get("/v1/data", eve).body["data"]["PlayerHeart"]["Value"], "1");

    const HttpReply mine = s.Get("/v1/data", alice);
    // A count of one proves that Eve's Extra key did not land in Alice's data, and the value
    // proves that her write to the shared key name did not either.
    ASSERT_EQ(mine.body["data"].size(), 1u);
    EXPECT_EQ(mine.body["data"]["PlayerHeart"]["Value"], "900");
}

TEST_P(ApiTest, MissingForgedAndExpiredTokensAreRefused) {
    Settings settings = TestServer::CheapSettings();
    settings.tokenLifetimeSeconds = 3600;
    TestServer& s = Server(settings);
    const std::string token = s.Register("carol");
    std::string forged = token;
    // The choice between 'A' and 'B' guarantees that the first character really changes, whatever
    // the token began with, while the length stays the same.
    forged[0] = forged[0] == 'A' ? 'B' : 'A';

    // The last entry is a good token with one character added: matching only the beginning of a
    // token must not be enough.
    for (const std::string& bad : {std::string(), forged, std::string("not-a-token"),
                                   std::string(43, '\0'), token + "x"}) {
        EXPECT_EQ(s.Get("/v1/data", bad).status, 401);
        const HttpReply w = s.Post("/v1/data", Post({{"K", "v"}}), bad);
        EXPECT_EQ(w.status, 401);
        EXPECT_EQ(w.body["error"], "NotAuthenticated");
    }
    // Another scheme with a good token is still not a bearer header.
    httplib::Client raw("127.0.0.1", s.Port());
    EXPECT_EQ(raw.Get("/v1/data", {{"Authorization", "Basic " + token}})->status, 401);

    EXPECT_EQ(s.Get("/v1/data", token).status, 200);
    // The lifetime is 3600 seconds. At 3599 the token still works, and one second later, at
    // exactly 3600, it is refused. The successful read at 3599 also shows that using a token does
    // not extend it.
    s.Advance(std::chrono::seconds(3599));
    EXPECT_EQ(s.Get("/v1/data", token).status, 200);
    s.Advance(std::chrono::seconds(1));
    const HttpReply expired = s.Get("/v1/data", token);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.body["error"], "NotAuthenticated");

    // Logging in again gives a fresh session.
    const HttpReply login = s.Login("carol", "secret-pw");
    ASSERT_EQ(login.status, 200);
    EXPECT_EQ(s.Get("/v1/data", login.body["token"].get<std::string>()).status, 200);
}

TEST_P(ApiTest, ALiveTokenLogsItsOwnUserInAgainWithAFreshOne) {
    Settings settings = TestServer::CheapSettings();
    settings.tokenLifetimeSeconds = 3600;
    TestServer& s = Server(settings);
    const std::string dana = s.Register("dana");
    const std::string other = s.Register("omar");
    const auto renew = [&](const std::string& name, const std::string& token) {
        return s.Post("/v1/login/token", json{{"username", name}, {"titleId", settings.titleId}}, token);
    };

    // Dana's first token is 3000 seconds old when it is renewed. After another 3000 it is 6000 old
    // and past its 3600, while the renewed one is only 3000 old and still good.
    s.Advance(std::chrono::seconds(3000));
    const HttpReply fresh = renew("dana", dana);
    ASSERT_EQ(fresh.status, 200) << fresh.body.dump();
    EXPECT_EQ(fresh.body["username"], "dana");
    const std::string renewed = fresh.body["token"];
    EXPECT_NE(renewed, dana);
    // The fresh token outlives the one it came from.
    s.Advance(std::chrono::seconds(3000));
    EXPECT_EQ(s.Get("/v1/data", dana).status, 401);
    EXPECT_EQ(s.Get("/v1/data", renewed).status, 200);

    struct Refused {
        std::string name;
        std::string token;
        int status;
        std::string error;
    };
    // A renewal answers an unknown name with the same 401 as a bad token, unlike the password
    // log-in, which says 404 for a name it does not know.
    const Refused refused[] = {
        {"dana", dana, 401, "NotAuthenticated"},        // expired
        {"dana", other, 401, "NotAuthenticated"},       // another user's token
        {"nobody", renewed, 401, "NotAuthenticated"},   // an unknown name
        {"dana", "", 401, "NotAuthenticated"},          // none
    };
    for (const Refused& r : refused) {
        const HttpReply reply = renew(r.name, r.token);
        EXPECT_EQ(reply.status, r.status) << r.name;
        EXPECT_EQ(reply.body["error"], r.error) << r.name;
    }
    // Name and token are both good here, so the title is the one thing left to refuse.
    EXPECT_EQ(s.Post("/v1/login/token", json{{"username", "dana"}, {"titleId", "other"}}, renewed).body["error"],
              "InvalidTitleId");
}

struct NameCase {
    std::string name;
    bool accepted;
};

TEST_P(ApiTest, UserNamesFollowTheRules) {
    TestServer& s = Server();
    // Lengths 3 and 32 are the accepted ends, with 2 and 33 just outside them. The name with a NUL
    // in it is built with an explicit length of 8, because without it the string would end at the
    // NUL and pass as a plain three-letter name.
    const std::vector<NameCase> cases = {
        {"abc", true},
        {std::string(32, 'z'), true},
        {"A.b-c_9", true},
        {"ab", false},
        {std::string(33, 'z'), false},
        {"", false},
        {"quo\"te", false},
        {"it's", false},
        {std::string("nul\0byte", 8), false},
        {"sp ace", false},
        {"../etc", false},
        {"a/b", false},
        {"caf\xc3\xa9", false},
        {std::string(100000, 'a'), false},
    };
    for (const NameCase& c : cases) {
        const HttpReply r =
            s.Post("/v1/register", json{{"username", c.name}, {"password", "secret-pw"}});
        EXPECT_EQ(r.status, c.accepted ? 200 : 400) << c.name.substr(0, 40);
        if (!c.accepted) {
            EXPECT_EQ(r.body["error"], "InvalidUsername");
            // Logging in with a name that could never be registered gives the wrong-password
            // error, not AccountNotFound.
            EXPECT_EQ(s.Login(c.name, "secret-pw").body["error"], "InvalidUsernameOrPassword");
        }
    }
    // Text that is not UTF-8 at all never reaches the rules: the JSON is refused.
    const HttpReply r = s.Post("/v1/register",
                               std::string("{\"username\":\"ab\xff\xfe\",\"password\":\"secret-pw\"}"));
    // That body had to be written as raw text: nlohmann's dump throws on strings that are not
    // valid UTF-8, so the request could not have been built from a json object.
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(r.body["error"], "InvalidRequest");
}

TEST_P(ApiTest, PasswordLengthIsLimited) {
    TestServer& s = Server();
    const Settings limits = TestServer::CheapSettings();
    // One byte under the minimum and one over the maximum are refused, and the maximum itself is
    // accepted. The user name carries the password's length, so the three registrations cannot
    // clash over a name.
    for (const auto& [password, status] : std::vector<std::pair<std::string, int>>{
             {std::string(limits.limits.minPasswordBytes - 1, 'p'), 400},
             {std::string(limits.limits.maxPasswordBytes + 1, 'p'), 400},
             {std::string(limits.limits.maxPasswordBytes, 'p'), 200}}) {
        const HttpReply r = s.Post("/v1/register", json{{"username", "user" + std::to_string(password.size())},
                                                        {"password", password}});
        EXPECT_EQ(r.status, status) << password.size();
        if (status == 400) {
            EXPECT_EQ(r.body["error"], "InvalidPassword");
        }
    }
}

TEST_P(ApiTest, MalformedRequestsGetClearErrorsAndTheServerStaysUp) {
    TestServer& s = Server();
    // The token goes along with every case below, so the /v1/data rows fail for their bodies and
    // not for a missing log-in.
    const std::string token = s.Register("dave");
    struct Case {
        std::string path;
        std::string body;
        int status;
        std::string error;
    };
    // A log-in must carry a titleId, while a registration may leave it out but is refused if it
    // names another title. A comma is not allowed in a key because the keys parameter is split at
    // commas. A value that is not a string is refused, null included.
    const std::vector<Case> cases = {
        {"/v1/register", "", 400, "InvalidRequest"},
        {"/v1/register", "{not json", 400, "InvalidRequest"},
        {"/v1/register", "[1,2]", 400, "InvalidRequest"},
        {"/v1/register", R"({"username":"x1234"})", 400, "InvalidRequest"},
        {"/v1/register", R"({"username":5,"password":"secret-pw"})", 400, "InvalidRequest"},
        {"/v1/register", R"({"username":"newone","password":"secret-pw","email":"x@y"})", 400,
         "InvalidEmailAddress"},
        {"/v1/register", R"({"username":"newone","password":"secret-pw","titleId":"other"})", 400,
         "InvalidTitleId"},
        {"/v1/login", R"({"username":"dave","password":"secret-pw"})", 400, "InvalidRequest"},
        {"/v1/login", R"({"username":"dave","password":"secret-pw","titleId":"other"})", 400,
         "InvalidTitleId"},
        {"/v1/data", "{}", 400, "InvalidRequest"},
        {"/v1/data", R"({"data":"PlayerHeart"})", 400, "InvalidRequest"},
        {"/v1/data", R"({"data":{}})", 400, "InvalidRequest"},
        {"/v1/data", R"({"data":{"PlayerHeart":500}})", 400, "InvalidValue"},
        {"/v1/data", R"({"data":{"PlayerHeart":null}})", 400, "InvalidValue"},
        {"/v1/data", R"({"data":{"K":"a\u0000b"}})", 400, "InvalidValue"},
        {"/v1/data", R"({"data":{"":"v"}})", 400, "InvalidKey"},
        {"/v1/data", R"({"data":{"a,b":"v"}})", 400, "InvalidKey"},
        {"/v1/data", R"({"data":{"a\nb":"v"}})", 400, "InvalidKey"},
        {"/v1/data", R"({"data":{"K":"v"},"permission":"Everyone"})", 400, "InvalidPermission"},
        {"/v1/data", R"({"data":{"K":"v"},"permission":7})", 400, "InvalidRequest"},
        {"/v1/nothing", "{}", 404, "NotFound"},
    };
    for (const Case& c : cases) {
        const HttpReply r = s.Post(c.path, c.body, token);
        EXPECT_EQ(r.status, c.status) << c.path << " " << c.body;
        // The fallback to an empty string turns a reply without an error field into an ordinary
        // mismatch with the body printed, instead of an exception that ends the test.
        EXPECT_EQ(r.body.value("error", ""), c.error) << c.body;
        EXPECT_TRUE(r.body.contains("message")) << c.body;
    }
    // An empty keys parameter is refused, whereas leaving it out altogether returns everything the
    // user holds.
    EXPECT_EQ(s.Get("/v1/data?keys=", token).status, 400);
    EXPECT_EQ(s.Get("/v1/data?keys=a,,b", token).body["error"], "InvalidKey");
    // Keys in a query arrive as raw bytes: text that is not UTF-8 is refused
    // alike on every backend, before any database sees it.
    for (const char* bytes : {"%FF%FE", "ok,%C3", "%C0%AF", "%ED%A0%80", "%F4%90%80%80"}) {
        // One of these lists starts with a good key, so a single bad key must refuse the whole
        // request.
        const HttpReply r = s.Get(std::string("/v1/data?keys=") + bytes, token);
        EXPECT_EQ(r.status, 400) << bytes;
        EXPECT_EQ(r.body["error"], "InvalidKey") << bytes;
    }
    // Keys are not limited to ASCII: valid UTF-8 is accepted, and since neither key is held the
    // reply is still 200.
    EXPECT_EQ(s.Get("/v1/data?keys=caf%C3%A9,%F0%9F%90%88", token).status, 200);
    // Nothing above wrote anything, and the server still answers.
    EXPECT_TRUE(s.Get("/v1/data", token).body["data"].empty());
    EXPECT_EQ(s.Get("/healthz").status, 200);
}

TEST_P(ApiTest, SizeLimitsAreEnforced) {
    Settings settings = TestServer::CheapSettings();
    settings.limits.maxKeyBytes = 16;
    settings.limits.maxValueBytes = 1024 * 1024;
    settings.limits.maxKeysPerUser = 4;
    // The body limit lies well above the value limit. A value one byte too long therefore gets
    // through the body check and meets the value check, which lets the test tell the two refusals
    // apart.
    settings.limits.maxBodyBytes = 3 * 1024 * 1024;
    TestServer& s = Server(settings);
    const std::string token = s.Register("erin");

    // Sixteen bytes is exactly the key limit, so this is stored and becomes the first of the four
    // keys this user may hold.
    EXPECT_EQ(s.Post("/v1/data", Post({{std::string(16, 'k'), "v"}}), token).status, 200);
    EXPECT_EQ(s.Post("/v1/data", Post({{std::string(17, 'k'), "v"}}), token).body["error"], "InvalidKey");

    // A full megabyte is a legal value; one byte more is not.
    EXPECT_EQ(s.Post("/v1/data", Post({{"Big", std::string(1024 * 1024, 'v')}}), token).status, 200);
    const HttpReply tooBig = s.Post("/v1/data", Post({{"Big2", std::string(1024 * 1024 + 1, 'v')}}), token);
    EXPECT_EQ(tooBig.status, 413);
    EXPECT_EQ(tooBig.body["error"], "InvalidValue");

    // The body limit comes before anything is parsed.
    const HttpReply huge = s.Post("/v1/data", Post({{"A", std::string(4 * 1024 * 1024, 'v')}}), token);
    EXPECT_EQ(huge.status, 413);
    EXPECT_EQ(huge.body["error"], "RequestTooLarge");

    // Two keys held; three new ones would make five of four: none is written.
    const HttpReply many = s.Post("/v1/data", Post({{"N1", "1"}, {"N2", "2"}, {"N3", "3"}}), token);
    EXPECT_EQ(many.status, 400);
    EXPECT_EQ(many.body["error"], "TooManyKeys");
    EXPECT_EQ(s.Get("/v1/data", token).body["data"].size(), 2u);
    // Overwriting held keys is always fine, and filling up to the limit too.
    EXPECT_EQ(s.Post("/v1/data", Post({{"Big", "small"}, {"N1", "1"}, {"N2", "2"}}), token).status, 200);
    EXPECT_EQ(s.Get("/v1/data", token).body["data"].size(), 4u);
    EXPECT_EQ(s.Get("/healthz").status, 200);
}

TEST_P(ApiTest, APostWithOneBadValueWritesNothing) {
    TestServer& s = Server();
    const std::string token = s.Register("frank");
    ASSERT_EQ(s.Post("/v1/data", Post({{"A", "old"}}), token).status, 200);
    // Written without the helper's envelope so that B can be a number. A is valid on its own, yet
    // its old value must survive: the values of a post are stored together or not at all.
    EXPECT_EQ(s.Post("/v1/data", json{{"data", {{"A", "new"}, {"B", 3}}}}, token).status, 400);
    const json data = s.Get("/v1/data", token).body["data"];
    EXPECT_EQ(data.size(), 1u);
    EXPECT_EQ(data["A"]["Value"], "old");
}

TEST_P(ApiTest, FailedLogInsLockANameOnlyForTheAddressesTheyCameFrom) {
    using namespace std::chrono_literals;
    Settings settings = TestServer::CheapSettings();
    // The first number is how many failures a name may have, the second how many attempts an
    // address may make. The registration, three wrong passwords and the refused right one use five
    // of the six, since a refused attempt counts too.
    settings.rateLimits = RateLimits{3, 6};
    TestServer& s = Server(settings);
    s.Register("gina");  // one attempt of the address

    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Login("gina", "wrong-pw").status, 401);
    // Out of failures: this address may not try again, not even with the right password...
    HttpReply r = s.Login("gina", "secret-pw");
    EXPECT_EQ(r.status, 429);
    EXPECT_EQ(r.body["error"], "TooManyRequests");
    // The refusal must say how long to wait, in whole seconds. A missing header would make stoi
    // throw, which fails the test as well.
    EXPECT_GE(std::stoi(r.retryAfter), 1);
    // ...but the owner, from an address that has not failed, gets in.
    RawClient owner(s.Port(), "127.0.0.2");
    owner.Send(RequestText("POST /v1/login", "",
                           json{{"username", "gina"}, {"password", "secret-pw"}, {"titleId", "catnook"}}.dump()));
    EXPECT_EQ(RawClient::StatusOf(owner.ReadReply(2000ms)), 200);

    // Every attempt of the first address counted for it: one of six left.
    EXPECT_EQ(s.Login("harry", "secret-pw").status, 404);
    EXPECT_EQ(s.Login("harry", "secret-pw").status, 429);
    EXPECT_EQ(s.Post("/v1/register", json{{"username", "ivan"}, {"password", "secret-pw"}}).status, 429);

    // Time refills the buckets; data calls were never limited.
    s.Advance(std::chrono::seconds(60));
    EXPECT_EQ(s.Login("gina", "secret-pw").status, 200);
}

TEST_P(ApiTest, ConcurrentPostsAreAllKept) {
    TestServer& s = Server();
    constexpr int kPlayers = 8;
    constexpr int kPosts = 20;
    std::vector<std::string> tokens;
    for (int p = 0; p < kPlayers; ++p) tokens.push_back(s.Register("player" + std::to_string(p)));

    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int p = 0; p < kPlayers; ++p) {
        // The player number is copied because the loop variable moves on while the thread runs.
        // Everything else is shared by reference, which is fine only because the threads are
        // joined before this test returns.
        threads.emplace_back([&, p] {
            httplib::Client client("127.0.0.1", s.Port());
            client.set_tcp_nodelay(true);
            const httplib::Headers auth = {{"Authorization", "Bearer " + tokens[p]}};
            for (int i = 1; i <= kPosts; ++i) {
                const json body = Post({{"Counter", std::to_string(i)}, {"Key" + std::to_string(i % 3), "x"}});
                auto r = client.Post("/v1/data", auth, body.dump(), "application/json");
                // Each player waits for one reply before sending the next post, so the version
                // must equal i exactly. A lost post, or one counted for another player, would
                // break the match.
                if (!r || r->status != 200 || json::parse(r->body)["dataVersion"] != i) ++failures;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures, 0);
    for (int p = 0; p < kPlayers; ++p) {
        const json data = s.Get("/v1/data", tokens[p]).body["data"];
        EXPECT_EQ(data["Counter"]["Value"], std::to_string(kPosts));
        // Counter plus Key0, Key1 and Key2, since i % 3 takes only those three values.
        EXPECT_EQ(data.size(), 4u);
    }
}

// Posts that arrive together are committed together; each must still get
// its own answer, and a refused one must not take the others down with it.
TEST_P(ApiTest, PostsCommittedTogetherEachGetTheirOwnAnswer) {
    Settings settings = TestServer::CheapSettings();
    // Low enough that an odd player's Counter, B and C go over it by one in a single post, while
    // an even player's lone Counter fits.
    settings.limits.maxKeysPerUser = 2;
    TestServer& s = Server(settings);
    constexpr int kPlayers = 12;
    constexpr int kPosts = 10;
    std::vector<std::string> tokens;
    for (int p = 0; p < kPlayers; ++p) tokens.push_back(s.Register("batch" + std::to_string(p)));

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) {
        threads.emplace_back([&, p] {
            httplib::Client client("127.0.0.1", s.Port());
            client.set_tcp_nodelay(true);
            const httplib::Headers auth = {{"Authorization", "Bearer " + tokens[p]}};
            // Odd players always send three keys, one more than they may hold.
            const bool overLimit = p % 2 == 1;
            for (int i = 1; i <= kPosts; ++i) {
                json data = {{"Counter", std::to_string(i)}};
                // These players are refused every time, so they never hold a key and each new
                // attempt fails for the same reason as the first.
                if (overLimit) data.update({{"B", "b"}, {"C", "c"}});
                auto r = client.Post("/v1/data", auth, Post(data).dump(), "application/json");
                // A refused player must get the exact error, and an accepted one its own running
                // version. Mixing up the answers of posts that were committed together would show
                // up as a wrong status or number.
                const bool right = r && (overLimit ? r->status == 400 && json::parse(r->body)["error"] == "TooManyKeys"
                                                   : r->status == 200 && json::parse(r->body)["dataVersion"] == i);
                // Counted in an atomic and checked once after the join, so the threads share
                // nothing but the tally.
                if (!right) ++wrong;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong, 0);
    for (int p = 0; p < kPlayers; ++p) {
        const json data = s.Get("/v1/data", tokens[p]).body["data"];
        // A refused post must leave no trace: not even Counter, which alone would have fitted, may
        // be stored.
        if (p % 2 == 1) {
            EXPECT_TRUE(data.empty()) << p;
        } else {
            EXPECT_EQ(data["Counter"]["Value"], std::to_string(kPosts)) << p;
        }
    }
}

TEST_P(ApiTest, DataSurvivesARestartOfTheServer) {
    std::string token;
    {
        TestServer& s = Server();
        token = s.Register("jane");
        ASSERT_EQ(s.Post("/v1/data", Post({{"PlayerHeart", "42"}}), token).status, 200);
    }
    // The old server has to be gone before the new one starts. Without this reset, Server() would
    // construct the second while the first still had the database open, because the assignment
    // destroys the old one last.
    server_.reset();
    TestServer& again = Server();
    // The token was issued by the first server, so sessions must be kept in the database along
    // with the data and not in the server's memory.
    EXPECT_EQ(again.Get("/v1/data", token).body["data"]["PlayerHeart"]["Value"], "42");
    EXPECT_EQ(again.Login("jane", "secret-pw").status, 200);
}

TEST_P(ApiTest, MetricsCountRequestsByRoute) {
    TestServer& s = Server();
    // One request per route of interest. The server is new to this test, so the counts below can
    // be exact rather than minimums.
    s.Register("kim");
    s.Login("kim", "wrong-pw");
    s.Get("/v1/nothing");
    httplib::Client client("127.0.0.1", s.Port());
    // Read with a plain client because the metrics are text, not JSON. No token is sent, so the
    // route has to answer without one.
    auto r = client.Get("/metrics");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_NE(r->body.find("catnook_requests_total{route=\"register\",status=\"200\"} 1"), std::string::npos);
    EXPECT_NE(r->body.find("catnook_requests_total{route=\"login\",status=\"401\"} 1"), std::string::npos);
    // An unknown path is counted under the fixed label "unmatched", so stray requests do not each
    // add a new series.
    EXPECT_NE(r->body.find("catnook_requests_total{route=\"unmatched\",status=\"404\"} 1"), std::string::npos);
    EXPECT_NE(r->body.find("catnook_request_seconds_count{route=\"login\"} 1"), std::string::npos);
}

// The name function puts the backend into the test's name, so a failure shows at once which
// storage it came from.
INSTANTIATE_TEST_SUITE_P(Backends, ApiTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

// A game launch wave: every connection must be accepted, none dropped for a
// short listen queue.
TEST(ApiServerTest, ManyClientsConnectingAtOnceAreAllAnswered) {
    TestDatabase database(Backend::Sqlite);
    TestServer s(database.Address());
    constexpr int kClients = 100;
    // Works as a starting gate. Each thread builds its client, lowers the count and spins until it
    // reaches zero, so the hundred connections open together instead of trickling in as the
    // threads are created.
    std::atomic<int> waiting{kClients};
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", s.Port());
            // Far above a healthy answer, below the TCP retry a dropped connection waits for.
            client.set_connection_timeout(std::chrono::seconds(2));
            client.set_read_timeout(std::chrono::seconds(2));
            --waiting;
            while (waiting > 0) std::this_thread::yield();
            auto r = client.Get("/healthz");
            if (r && r->status == 200) ++answered;
        });
    }
    // The threads use the server and both counters by reference, so they must be joined before
    // these go out of scope and before the total is read.
    for (auto& t : clients) t.join();
    EXPECT_EQ(answered, kClients);
}

}  // namespace
}  // namespace catnook::server::test
