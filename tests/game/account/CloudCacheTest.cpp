// The cloud read: which copy wins, and what it writes on the device.
#include "game/account/CloudCache.h"

#include <gtest/gtest.h>

#include "game/common/GameHelper.h"
#include "game/save/EncryptHelper.h"
#include "game/save/SaveKeys.h"
#include "support/LogLines.h"
#include "support/TestGame.h"

namespace catnook {
namespace {

using namespace std::chrono_literals;
using testing_support::FixedNow;

// The data a full post of this state would leave on the service.
UserDataResult Posted(const CloudCopy& copy, bool tutorialDone = false) {
    UserDataResult data;
    // Only Value is filled in for a key, so LastUpdated stays at its default.
    for (const auto& [key, value] : copy.Entries(tutorialDone)) data[key].Value = value;
    return data;
}

// Starts from the state of a freshly initialised game, so the copy is complete, then overrides
// just the hearts and the quit moment. Tests recognise the copy by its hearts and steer the choice
// between cloud and device by its moment.
CloudCopy CopyOf(int hearts, std::chrono::system_clock::time_point moment) {
    testing_support::TestGame t("ann");
    t.game().InitData();
    CloudCopy copy = CloudCopy::FromState(t.game().state());
    copy.playerHeart = hearts;
    copy.lastTimeQuit = GameHelper::ConvertDateTimeToString(moment);
    return copy;
}

class CloudCacheTest : public ::testing::Test {
protected:
    // CloudCache keeps its answer in static members, so without this a test would start with the
    // copy of the one before.
    ~CloudCacheTest() override { CloudCache::Clear(); }
    void LocalMoment(std::chrono::system_clock::time_point t) {
        // The key is "LastTimeQuit" with the user name appended, here "ann", and the moment goes
        // through EncryptHelper rather than plain SetString.
        EncryptHelper::SetString(save.storage(), "LastTimeQuitann", GameHelper::ConvertDateTimeToString(t));
    }
    testing_support::TestGame save{"ann"};
};

TEST_F(CloudCacheTest, TheCloudCopyWinsUnlessTheLocalSaveIsMoreThanFiveSecondsNewer) {
    struct Case {
        const char* what;
        std::optional<std::chrono::seconds> localNewerBy;  // nothing: no local save
        bool cloudUsed;
    };
    // The limit itself still counts for the cloud: a local save 5 s newer loses, 6 s newer wins.
    const Case cases[] = {
        {"no local save", std::nullopt, true},
        {"the same moment", 0s, true},
        {"the cloud 5 s older", 5s, true},
        {"the cloud 6 s older", 6s, false},
        {"the cloud newer", -60s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag and the stored moment of the previous row are removed first, so a row with
        // nullopt really runs without a local save.
        CloudCache::Clear();
        save.storage().DeleteKey("LastTimeQuitann");
        if (c.localNewerBy) LocalMoment(FixedNow() + *c.localNewerBy);
        testing_support::LogLines log;
        CloudCache::Fill(Posted(CopyOf(4321, FixedNow())), save.storage(), "ann");
        EXPECT_EQ(CloudCache::isHasOnlineData, c.cloudUsed);
        // The log line is expected exactly when the local save wins, which checks the path taken
        // as well as the flag.
        EXPECT_EQ(log.HasInfo("GetLocalData"), !c.cloudUsed);
        if (c.cloudUsed) {
            EXPECT_EQ(CloudCache::copy.playerHeart, 4321);
        }
    }
}

TEST_F(CloudCacheTest, DataWithoutAQuitMomentOrWithABrokenRecordIsNoCloudCopy) {
    UserDataResult noMoment = Posted(CopyOf(10, FixedNow()));
    noMoment.erase("LastTimeQuit");
    UserDataResult broken = Posted(CopyOf(10, FixedNow()));
    // The record is cut off before its closing brace, so it is not valid JSON although the other
    // keys are intact.
    broken["MapConfig"].Value = "{\"areas\": 7";
    // There is no Clear between the rounds, and the last one is an account without any data.
    for (const UserDataResult& data : {noMoment, broken, UserDataResult{}}) {
        CloudCache::Fill(data, save.storage(), "ann");
        EXPECT_FALSE(CloudCache::isHasOnlineData);
    }
}

TEST_F(CloudCacheTest, TheAccountsCharactersAndTutorialAreWrittenForThisUser) {
    CloudCopy copy = CopyOf(10, FixedNow());
    copy.isConfigCharacter = true;
    copy.characterInfo.characterInfos = {{"Sam", HumanType::Male, 1, 0}, {"Mai", HumanType::Female, 0, 2}};
    CloudCache::Fill(Posted(copy, true), save.storage(), "ann");
    ASSERT_TRUE(CloudCache::isHasOnlineData);
    EXPECT_EQ(save.storage().GetInt("IsConfigCharacterann"), 1);
    EXPECT_EQ(save.storage().GetInt("Tutorialann"), 1);
    EXPECT_NE(save.storage().GetString("PlayerCharacterann").value_or("").find("\"Mai\""), std::string::npos);
    // The keys above end in the user name; the same key without a name must not appear.
    EXPECT_FALSE(save.storage().HasKey("IsConfigCharacter")) << "the account-less keys stay as they were";
}

TEST(CloudCopy, AFullPostReadsBackAsTheSameState) {
    testing_support::TestGame t("ann");
    t.game().InitData();
    t.game().PlayerHeart(2024);
    const PlayerState before = t.game().state();
    CloudCopy copy = CloudCopy::FromState(before);
    // The post's order is part of the wire format.
    std::vector<std::string> keys;
    for (const auto& entry : copy.Entries(true)) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"PlayerHeart", "LastTimeQuit", "GameConfig", "MapConfig", "PlayerData",
                                              "Tutorial"}));

    const std::optional<CloudCopy> back = CloudCopy::FromEntries(Posted(copy));
    ASSERT_TRUE(back);
    PlayerState after;
    back->ApplyTo(after);
    // The posted keys listed above include no character record, so these two fields are taken from
    // the original state and the comparison covers all the others.
    after.playerCharacterInfo = before.playerCharacterInfo;
    after.isConfigCharacter = before.isConfigCharacter;
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace catnook
