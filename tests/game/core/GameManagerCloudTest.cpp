// Where the player state comes from when an account is logged in, against a
// real catnook-server on loopback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "game/account/CloudCache.h"
#include "game/account/DataManager.h"
#include "game/account/SaveBackups.h"
#include "game/common/GameHelper.h"
#include "game/save/SaveKeys.h"
#include "support/ScopedLogin.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace catnook {
namespace {

using namespace std::chrono_literals;
using testing_support::FixedNow;
using testing_support::TestGame;

// Hands out account replies on the calling thread until done() holds, and returns false once the
// limit has passed. done() is tested before the deadline, so a condition that already holds
// succeeds without dispatching anything. Callbacks that a test passes to DataManager get their
// chance to run inside this loop, which is why waiting without it would not do.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        DataManager::DispatchReplies();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class GameManagerCloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server comes first because the login address is built from the port it reports.
        server_ = std::make_unique<test::ServerProcess>((folder_.path() / "server.db").string(),
                                                        std::vector<std::string>{"--mail-domain", "@test.invalid"});
        ASSERT_GT(server_->Port(), 0);
        login_.emplace(true, "http://127.0.0.1:" + std::to_string(server_->Port()));
        DataManager::EmailExtension = "@test.invalid";
    }
    void TearDown() override {
        // The cache and the first-switch flag are static, so they would carry over into the next
        // test if left set. The login is dropped before the server it points to.
        CloudCache::Clear();
        DataManager::IsFirstSwitchToOnline = false;
        login_.reset();
        server_.reset();
    }

    // A logged-in session of a new account.
    void Register(const std::string& name) {
        // Both callbacks set done, so a refused registration ends the wait at once instead of
        // running into the time limit; ok then tells the two outcomes apart.
        bool done = false, ok = false;
        DataManager::Register(
            name, "secret-pw", [&](const LoginResult&) { done = ok = true; }, [&](const BackendError&) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        ASSERT_TRUE(ok);
    }
    // What the account's data holds now.
    UserDataResult Cloud() {
        // Outstanding posts are waited for first, so that the read that follows sees what they
        // wrote.
        EXPECT_TRUE(DataManager::WaitForPosts(5s));
        std::optional<UserDataResult> data;
        // A failed read stores an empty result, which ends the wait; the caller then finds no keys
        // in it.
        DataManager::GetAllData([&](const UserDataResult& d) { data = d; }, [&](const BackendError&) { data.emplace(); });
        EXPECT_TRUE(PumpUntil([&] { return data.has_value(); }));
        return data.value_or(UserDataResult{});
    }
    // Hearts are set after InitData, which sets up the new-player state, so the given count is the
    // one that gets saved.
    static void SaveWithHearts(GameManager& g, int hearts) {
        g.InitData();
        g.PlayerHeart(hearts);
        ASSERT_TRUE(g.SaveLocalData());
    }

    testing_support::TempFolder folder_;
    std::unique_ptr<test::ServerProcess> server_;
    std::optional<testing_support::ScopedLogin> login_;
};

TEST_F(GameManagerCloudTest, TheFourWaysTheStateIsTaken) {
    // The expected value is taken from a fresh game instead of being written as a number. That
    // game is gone before the loop builds its own.
    const int newPlayerHearts = [] {
        TestGame fresh;
        fresh.game().InitData();
        return fresh.game().PlayerHeart();
    }();
    // Each row sets up the possible sources and names the winner. In "local", the account-less
    // save has 888 hearts and the user's own has 555: without a first switch, 555 is loaded and
    // nothing is posted. In "takeover" the first switch is on, so the account-less 777 is taken
    // and posted.
    struct Case {
        const char* user;
        std::optional<int> cloudHearts;     // a cloud copy cached by the start scene
        bool firstSwitch;
        std::optional<int> accountlessHearts;
        std::optional<int> localHearts;     // this user's own local save
        int expectHearts;
        bool posted;
    };
    const Case cases[] = {
        {"cloudy", 4321, false, std::nullopt, 100, 4321, false},
        {"takeover", std::nullopt, true, 777, std::nullopt, 777, true},
        {"newdevice", std::nullopt, true, std::nullopt, std::nullopt, newPlayerHearts, true},
        {"local", std::nullopt, false, 888, 555, 555, false},
        {"fresh", std::nullopt, false, 888, std::nullopt, newPlayerHearts, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        TestGame t("");
        if (c.accountlessHearts) {
            SaveWithHearts(t.game(), *c.accountlessHearts);
            t.storage().SetInt(SaveKeys::Tutorial, 1);
        }
        // The account-less save above must be written before the switch; what is saved from here
        // on belongs to the named user.
        t.SwitchUser(c.user);
        if (c.localHearts) SaveWithHearts(t.game(), *c.localHearts);
        CloudCache::Clear();
        // The copy is put only in the cache and not on the server. In the "cloudy" row the
        // account's data therefore stays without hearts unless the load posts them, which is what
        // the posted check below relies on.
        if (c.cloudHearts) {
            TestGame other(c.user);
            other.game().InitData();
            other.game().PlayerHeart(*c.cloudHearts);
            CloudCache::copy = CloudCopy::FromState(other.game().state());
            CloudCache::isHasOnlineData = true;
        }
        DataManager::IsFirstSwitchToOnline = c.firstSwitch;
        Register(c.user);

        GameManager& g = t.Restart();
        bool completed = false;
        // Nothing is pumped between this call and the check, so the completion callback has to run
        // before the call returns.
        g.CheckAndLoadDataOnline([&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_EQ(g.PlayerHeart(), c.expectHearts);
        EXPECT_FALSE(DataManager::IsFirstSwitchToOnline);
        // Whatever it came from, the device now holds this account's save.
        EXPECT_TRUE(t.storage().HasKey(std::string("IsFirstPlay") + c.user));

        const UserDataResult cloud = Cloud();
        EXPECT_EQ(cloud.count("PlayerHeart") == 1, c.posted);
        if (c.posted) {
            EXPECT_EQ(DataManager::GetInt(cloud, "PlayerHeart"), c.expectHearts);
        }
        if (c.accountlessHearts) {
            EXPECT_TRUE(t.storage().HasKey("IsFirstPlay")) << "the account-less save stays on the device";
            // The tutorial flag was set without an account. It appears under the user's name only
            // in the first-switch row, "takeover"; "local" and "fresh" leave it behind.
            EXPECT_EQ(t.storage().HasKey(std::string("Tutorial") + c.user), c.firstSwitch);
            if (c.firstSwitch) {
                EXPECT_EQ(cloud.count("Tutorial") ? cloud.at("Tutorial").Value : "", "1");
            }
        }
    }
}

// Local hearts are 120 and the cached cloud copy has 9000. Loading takes 9000 and backs up the
// 120; restoring brings 120 back and backs up the 9000, so the list grows from one entry to two.
TEST_F(GameManagerCloudTest, TheLocalSaveTheCloudCopyReplacesIsKeptAndRestorable) {
    TestGame t("mika");
    SaveWithHearts(t.game(), 120);
    {
        TestGame other("mika");
        other.game().InitData();
        other.game().PlayerHeart(9000);
        CloudCache::copy = CloudCopy::FromState(other.game().state());
        CloudCache::isHasOnlineData = true;
    }
    Register("mika");
    GameManager& g = t.Restart();
    g.CheckAndLoadDataOnline({});
    ASSERT_EQ(g.PlayerHeart(), 9000);

    const std::vector<SaveBackups::Entry> backups = SaveBackups(t.storage(), "mika").List();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].hearts, 120);
    // Both states start from InitData and differ only in hearts, so the backup's cat count can be
    // compared with the loaded state's.
    EXPECT_EQ(backups[0].cats, static_cast<int>(g.PlayerUnlockCat().size()));
    EXPECT_EQ(backups[0].lastPlayed, GameHelper::ConvertDateTimeToString(FixedNow()));
    // Another user's backups are not this one's.
    EXPECT_TRUE(SaveBackups(t.storage(), "mik").List().empty());

    ASSERT_TRUE(g.RestoreBackup(backups[0].key));
    EXPECT_EQ(g.PlayerHeart(), 120);
    EXPECT_EQ(DataManager::GetInt(Cloud(), "PlayerHeart"), 120) << "the restored save is posted";
    // The state it replaced is kept in its turn, and the local save holds the restored one.
    EXPECT_EQ(SaveBackups(t.storage(), "mika").List().size(), 2u);
    // A restart followed by Init reads the local save, which shows that the restore reached
    // storage and not just memory.
    t.Restart().Init();
    EXPECT_EQ(t.game().PlayerHeart(), 120);
    // A key that List did not return is refused with false.
    EXPECT_FALSE(t.game().RestoreBackup("Backup-elsewhere.json"));
}

TEST_F(GameManagerCloudTest, APostOverACloudCopyNobodyComparedWithKeepsTheNewerCloudCopy) {
    Register("nene");
    // Another device posted later than this device's save.
    {
        TestGame other("nene");
        other.game().InitData();
        other.game().PlayerHeart(6000);
        // One hour past the fixed time puts the cloud copy later than the save this device is
        // about to write.
        other.game().state().lastTimeQuit = FixedNow() + 1h;
        CloudCopy copy = CloudCopy::FromState(other.game().state());
        bool done = false;
        DataManager::PostData(copy.Entries(false), [&](const PostDataResult&) { done = true; },
                              [&](const BackendError&) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
    TestGame t("nene");
    SaveWithHearts(t.game(), 40);
    // The flag stands for a cloud read that failed, and no copy is cached, so the manager loads
    // the local 40 without having seen the 6000.
    CloudCache::readFailed = true;
    GameManager& g = t.Restart();
    g.CheckAndLoadDataOnline({});
    ASSERT_EQ(g.PlayerHeart(), 40);
    g.SaveOnQuit();
    // The device's 40 replaces the 6000 on the server, and the 6000 remains as the single backup
    // on the device.
    EXPECT_EQ(DataManager::GetInt(Cloud(), "PlayerHeart"), 40);
    const auto backups = SaveBackups(t.storage(), "nene").List();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].hearts, 6000);
}

}  // namespace
}  // namespace catnook
