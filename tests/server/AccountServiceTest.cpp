// Log-in limits as the owner of an account meets them while someone else
// guesses at its password from elsewhere.
#include <gtest/gtest.h>

#include <atomic>

#include "server/TestDatabase.h"
#include "server/TestServer.h"
#include "server/service/AccountService.h"
#include "server/service/ApiError.h"
#include "server/storage/OpenStore.h"

namespace catnook::server::test {
namespace {

class AccountServiceTest : public ::testing::Test {
protected:
    AccountServiceTest() {
        settings_.rateLimits = RateLimits{3, 1000};
        store_ = OpenStore(database_.Address(), 2);
        accounts_ = std::make_unique<AccountService>(*store_, settings_, [this] {
            return TimePoint{} + std::chrono::seconds(now_.load());
        });
        accounts_->Register("owner", "secret-pw", std::nullopt, std::nullopt, "10.0.0.1");
    }

    // The status a log-in gets: 200, or the refusal's.
    int LogIn(const std::string& password, const std::string& from) {
        try {
            accounts_->Login("owner", password, settings_.titleId, from);
            return 200;
        } catch (const ApiError& e) {
            return e.Status();
        }
    }

    TestDatabase database_{Backend::Sqlite};
    Settings settings_ = TestServer::CheapSettings();
    std::unique_ptr<Store> store_;
    std::unique_ptr<AccountService> accounts_;
    std::atomic<long long> now_{1000};
};

TEST_F(AccountServiceTest, SuccessfulLogInsNeverUseUpTheNamesBudget) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(LogIn("secret-pw", "10.0.0.1"), 200) << i;
    // Failures below the budget do not stop the right password either.
    EXPECT_EQ(LogIn("wrong-pw", "10.0.0.1"), 401);
    EXPECT_EQ(LogIn("wrong-pw", "10.0.0.1"), 401);
    EXPECT_EQ(LogIn("secret-pw", "10.0.0.1"), 200);
}

TEST_F(AccountServiceTest, AGuesserLocksOutOnlyTheAddressesThatFailed) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LogIn("wrong-pw", "10.6.6.6"), 401);
    // The guesser is stopped, right password or not.
    EXPECT_EQ(LogIn("wrong-pw", "10.6.6.6"), 429);
    EXPECT_EQ(LogIn("secret-pw", "10.6.6.6"), 429);
    // The owner is not, from an address that has not failed on the name...
    EXPECT_EQ(LogIn("secret-pw", "10.0.0.1"), 200);
    EXPECT_EQ(LogIn("secret-pw", "10.0.0.1"), 200);
    // ...but a wrong password from there, while the name is out of failures,
    // stops that address too.
    EXPECT_EQ(LogIn("wrong-pw", "10.0.0.2"), 401);
    EXPECT_EQ(LogIn("secret-pw", "10.0.0.2"), 429);

    // A minute later the name has its budget back and every address is forgiven.
    now_ += 60;
    EXPECT_EQ(LogIn("secret-pw", "10.6.6.6"), 200);
    EXPECT_EQ(LogIn("secret-pw", "10.0.0.2"), 200);
}

}  // namespace
}  // namespace catnook::server::test
