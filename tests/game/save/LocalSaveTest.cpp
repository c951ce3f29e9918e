/*
 * Takes a player's state through a save and a load on a real storage folder and compares what
 * comes back. TestSave holds the storage, the save and the current state together; a state has to
 * be started or loaded before a save will write. The user name is appended to the keys of per-user
 * items, so one folder can hold several players, and the empty name leaves those keys bare. Other
 * tests remove single values to see their defaults, or write chosen items outside the full save.
 */
#include "game/save/LocalSave.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/common/GameHelper.h"
#include "game/save/EncryptHelper.h"
#include "game/save/RecordJson.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveTable.h"
#include "support/FullHouse.h"
#include "support/LogLines.h"
#include "support/PlayerStateJson.h"
#include "support/TestSave.h"

namespace {

using namespace catnook;
using testing_support::TestSave;

TEST(LocalSave, EveryPropertySurvivesASaveAndALoad) {
    TestSave t("ann");
    testing_support::FurnishFullHouse(t.StartNewPlayer());
    ASSERT_TRUE(t.Save());
    // Taken after the save, so that anything the save itself changes in the state must be read
    // back too.
    const engine::Json saved = testing_support::StateOf(t.state());

    t.Reopen();
    const engine::Json read = testing_support::StateOf(t.Load());
    // Comparing property by property lets a failure name the one that was lost, and the loop goes
    // on to report the others.
    for (const auto& [name, value] : saved.items()) EXPECT_EQ(read[name], value) << name;
}

TEST(LocalSave, WritesEveryKeyOfTheSave) {
    TestSave t("ann");
    t.StartNewPlayer();
    ASSERT_TRUE(t.Save());
    for (const SaveItem& info : SaveTable()) {
        // Pictures, the chosen character with its flag, and the tutorial are left out of this
        // check, as are items shared between users, whose keys carry no user name.
        const bool written = info.kind != SaveKeyKind::Picture && info.name != SaveKeys::PlayerCharacter &&
                             info.name != SaveKeys::IsConfigCharacter && info.name != SaveKeys::Tutorial &&
                             info.perUser;
        if (!written) continue;
        const std::string key = std::string(info.name) + "ann";
        // Only scrambled files live as files in the folder; the other kinds checked here are
        // entries in the preference store.
        const bool isFile = info.kind == SaveKeyKind::ScrambledFile;
        EXPECT_TRUE(isFile ? t.storage().FileExists(key) : t.storage().HasKey(key)) << key;
    }
    // This item is shared, so its key has no "ann", and it is stored as plain JSON. The quit time
    // below is per user and scrambled.
    EXPECT_EQ(t.storage().GetString("BentoOpen"), R"({"Items":[0]})");
    EXPECT_EQ(EncryptHelper::DecryptString(*t.storage().GetString("LastTimeQuitann")),
              GameHelper::ConvertDateTimeToString(testing_support::FixedNow()));
}

TEST(LocalSave, NothingIsWrittenBeforeTheMapIsLoaded) {
    TestSave t;
    // No player was started or loaded, so the state has no map. Writing it could replace a real
    // house with an empty one, hence the save must refuse and leave both stores untouched.
    EXPECT_FALSE(t.Save());
    EXPECT_TRUE(t.storage().PreferenceKeys().empty());
    EXPECT_TRUE(t.storage().FileKeys().empty());
}

TEST(LocalSave, UsersAreKeptApart) {
    TestSave t;
    t.StartNewPlayer().playerHeart = 10;
    t.Save();
    EXPECT_TRUE(t.storage().FileExists("MapData"));

    t.SwitchUser("bob");
    ASSERT_FALSE(t.save().HasSave());  // no save for bob yet: a new player
    // The first player's 10 hearts must not carry over into the new player's state.
    EXPECT_EQ(t.StartNewPlayer().playerHeart, 0);
    t.state().playerHeart = 20;
    t.Save();
    EXPECT_TRUE(t.storage().FileExists("MapDatabob"));

    t.SwitchUser("");
    ASSERT_TRUE(t.save().HasSave());
    EXPECT_EQ(t.Load().playerHeart, 10);
    t.SwitchUser("bob");
    EXPECT_EQ(t.Load().playerHeart, 20);
}

TEST(LocalSave, AUserNameCannotReachOutsideTheFolder) {
    TestSave t("../../x/.y");
    t.StartNewPlayer();
    ASSERT_TRUE(t.Save());
    for (const auto& entry : std::filesystem::directory_iterator(t.folder()))
        EXPECT_EQ(entry.path().parent_path(), t.folder());
    EXPECT_TRUE(t.storage().FileExists("MapData../../x/.y"));
    // Each slash becomes %2F in the file name while the dots stay, so ".." is only part of a name
    // and no longer a step up. Callers still use the key as it was.
    EXPECT_TRUE(std::filesystem::exists(t.folder() / "MapData..%2F..%2Fx%2F.y"));
    EXPECT_EQ(t.Load().map.items.size(), static_cast<size_t>(testing_support::kLoungeSlots));
}

TEST(LocalSave, MissingValuesTakeTheirDefaults) {
    TestSave t;
    testing_support::FurnishFullHouse(t.StartNewPlayer());
    t.Save();
    for (const char* key : {"IsSoundOn", "IsMusicOn", "PlayerHeart", "LastTimeQuit", "FirstTimeConfigWeather",
                            "BentoOpen", "IsTutCheck"})
        t.storage().DeleteKey(key);
    std::filesystem::remove(t.folder() / "RooftopData");
    std::filesystem::remove(t.folder() / "PlayerRooftopItemData");
    std::filesystem::remove(t.folder() / "PlayerUnlockCat");

    // Moves the clock away from the time of the save, so a time that defaults to now can be told
    // from one that was read from disk.
    engine::Clock::Instance().Advance(std::chrono::hours(1));
    testing_support::LogLines log;
    const PlayerState& g = t.Load();
    EXPECT_FALSE(g.isSoundOn);  // a missing flag reads as off
    EXPECT_FALSE(g.isMusicOn);
    EXPECT_EQ(g.playerHeart, 0);
    EXPECT_EQ(g.lastTimeQuit, engine::Clock::Instance().Now());
    EXPECT_EQ(g.timeConfigWeather, engine::Clock::Instance().Now());
    EXPECT_EQ(g.bentoOpens, std::vector<int>{0});
    EXPECT_EQ(g.tutorialCheck, TutorialCheck{});
    // Saves from before the rooftop: an empty rooftop, said nothing about.
    ASSERT_EQ(g.rooftop.items.size(), static_cast<size_t>(testing_support::kRooftopSlots));
    for (const auto& slot : g.rooftop.items) EXPECT_FALSE(slot.isHasItem);
    EXPECT_TRUE(g.rooftopItems.empty());
    EXPECT_FALSE(log.HasInfo("RooftopData"));
    // Any other missing file: the new player's value, logged by key.
    EXPECT_TRUE(g.playerUnlockCat.empty());
    EXPECT_TRUE(log.HasInfo("PlayerUnlockCat"));
    EXPECT_EQ(g.map.items.size(), static_cast<size_t>(testing_support::kLoungeSlots));
    EXPECT_EQ(g.map.items[5].isHasItem, true);  // the rest is the saved house
}

TEST(LocalSave, TheTodaysRewardFlagsAreReadWithTheRest) {
    // Both were once read apart from the load; a missing TV flag is off.
    TestSave t("ann");
    PlayerState& first = t.StartNewPlayer();
    // Both are set to true because a missing flag reads as false: only true shows that the value
    // came from the save.
    first.isGotWeatherLove = true;
    first.isGotRewardTv = true;
    ASSERT_TRUE(t.Save());
    EXPECT_TRUE(t.Load().isGotWeatherLove);
    EXPECT_TRUE(t.state().isGotRewardTv);
    t.storage().DeleteKey("IsGotTvRewardann");
    EXPECT_FALSE(t.Load().isGotRewardTv);
}

TEST(LocalSave, ItemsWrittenAtOnceLandTogetherAndReadBack) {
    TestSave t("ann");
    PlayerState chosen;
    chosen.playerCharacterInfo = {{{"Mai", HumanType::Female, 2, 1}}};
    chosen.isConfigCharacter = true;
    // Writes just the named items from the given state, without a full save and without a map
    // being loaded.
    t.save().WriteNow(chosen, {SaveKeys::IsConfigCharacter, SaveKeys::PlayerCharacter});
    EXPECT_EQ(t.storage().GetInt("IsConfigCharacterann"), 1);
    EXPECT_EQ(t.storage().GetString("PlayerCharacterann"),
              R"({"characterInfos":[{"playerName":"Mai","type":0,"index":2,"skinColorIndex":1}]})");

    PlayerState read;
    // The names are in the opposite order to the write; the result does not depend on it.
    t.save().ReadNow(read, {SaveKeys::PlayerCharacter, SaveKeys::IsConfigCharacter});
    EXPECT_EQ(read.playerCharacterInfo, chosen.playerCharacterInfo);
    EXPECT_TRUE(read.isConfigCharacter);
    // A load leaves them alone: they are not part of every save.
    PlayerState loaded;
    t.StartNewPlayer();
    ASSERT_TRUE(t.Save());
    loaded.playerCharacterInfo = chosen.playerCharacterInfo;
    t.save().Load(loaded);
    EXPECT_EQ(loaded.playerCharacterInfo, chosen.playerCharacterInfo);
    // The tutorial is not an item that can be written this way, so asking for it is a caller's
    // mistake and throws instead of being skipped.
    EXPECT_THROW(t.save().WriteNow(chosen, {SaveKeys::Tutorial}), std::logic_error);
}

}  // namespace
