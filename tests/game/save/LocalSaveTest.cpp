#include "game/save/LocalSave.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/save/EncryptHelper.h"
#include "game/save/RecordJson.h"
#include "game/save/SaveKeys.h"
#include "support/FullHouse.h"
#include "support/GameState.h"
#include "support/TestGame.h"

namespace {

using namespace catnook;
using testing_support::TestGame;

TEST(LocalSave, EveryPropertySurvivesASaveAndALoad) {
    TestGame t("ann");
    t.game().Init();
    testing_support::FurnishFullHouse(t.game());
    ASSERT_TRUE(t.game().SaveLocalData());
    const engine::Json saved = testing_support::StateOf(t.game());

    GameManager& loaded = t.Reopen();
    loaded.Init();
    const engine::Json read = testing_support::StateOf(loaded);
    for (const auto& [name, value] : saved.items()) EXPECT_EQ(read[name], value) << name;
}

TEST(LocalSave, WritesEveryKeyOfTheSave) {
    TestGame t("ann");
    t.game().Init();
    ASSERT_TRUE(t.game().SaveLocalData());
    for (const SaveKeyInfo& info : AllSaveKeys()) {
        const bool written = info.kind != SaveKeyKind::Picture && info.name != SaveKeys::PlayerCharacter &&
                             info.name != SaveKeys::IsConfigCharacter && info.name != SaveKeys::Tutorial &&
                             info.perUser;
        if (!written) continue;
        const std::string key = std::string(info.name) + "ann";
        const bool isFile = info.kind == SaveKeyKind::ScrambledFile;
        EXPECT_TRUE(isFile ? t.storage().FileExists(key) : t.storage().HasKey(key)) << key;
    }
    EXPECT_EQ(t.storage().GetString("BentoOpen"), R"({"Items":[0]})");
    EXPECT_EQ(EncryptHelper::DecryptString(*t.storage().GetString("LastTimeQuitann")),
              GameHelper::ConvertDateTimeToString(testing_support::FixedNow()));
}

TEST(LocalSave, NothingIsWrittenBeforeTheMapIsLoaded) {
    TestGame t;
    EXPECT_FALSE(t.game().SaveLocalData());
    EXPECT_TRUE(t.storage().PreferenceKeys().empty());
    EXPECT_TRUE(t.storage().FileKeys().empty());
}

TEST(LocalSave, UsersAreKeptApart) {
    TestGame t;
    t.game().Init();
    t.game().PlayerHeart(10);
    t.game().SaveLocalData();
    EXPECT_TRUE(t.storage().FileExists("MapData"));

    t.SwitchUser("bob");
    t.game().Init();  // no save for bob yet: a new player
    EXPECT_EQ(t.game().PlayerHeart(), 0);
    t.game().PlayerHeart(20);
    t.game().SaveLocalData();
    EXPECT_TRUE(t.storage().FileExists("MapDatabob"));

    t.SwitchUser("");
    t.game().Init();
    EXPECT_EQ(t.game().PlayerHeart(), 10);
    t.SwitchUser("bob");
    t.game().Init();
    EXPECT_EQ(t.game().PlayerHeart(), 20);
}

TEST(LocalSave, AUserNameCannotReachOutsideTheFolder) {
    TestGame t("../../x/.y");
    t.game().Init();
    ASSERT_TRUE(t.game().SaveLocalData());
    for (const auto& entry : std::filesystem::directory_iterator(t.folder()))
        EXPECT_EQ(entry.path().parent_path(), t.folder());
    EXPECT_TRUE(t.storage().FileExists("MapData../../x/.y"));
    EXPECT_TRUE(std::filesystem::exists(t.folder() / "MapData..%2F..%2Fx%2F.y"));
    t.Restart().Init();
    EXPECT_EQ(t.game().Map().items.size(), static_cast<size_t>(testing_support::kLoungeSlots));
}

// Collects log lines for the length of a test.
class LogLines {
public:
    LogLines() {
        engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { engine::Log::SetSink({}); }
    bool Mentions(std::string_view text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

TEST(LocalSave, MissingValuesTakeTheirDefaults) {
    TestGame t;
    t.game().Init();
    testing_support::FurnishFullHouse(t.game());
    t.game().SaveLocalData();
    for (const char* key : {"IsSoundOn", "IsMusicOn", "PlayerHeart", "LastTimeQuit", "FirstTimeConfigWeather",
                            "BentoOpen", "IsTutCheck"})
        t.storage().DeleteKey(key);
    std::filesystem::remove(t.folder() / "RooftopData");
    std::filesystem::remove(t.folder() / "PlayerRooftopItemData");
    std::filesystem::remove(t.folder() / "PlayerUnlockCat");

    engine::Clock::Instance().Advance(std::chrono::hours(1));
    LogLines log;
    GameManager& g = t.Restart();
    g.Init();
    EXPECT_FALSE(g.IsSoundOn());  // a missing flag reads as off
    EXPECT_FALSE(g.IsMusicOn());
    EXPECT_EQ(g.PlayerHeart(), 0);
    EXPECT_EQ(g.LastTimeQuit(), engine::Clock::Instance().Now());
    EXPECT_EQ(g.TimeConfigWeather(), engine::Clock::Instance().Now());
    EXPECT_EQ(g.bentoOpens, std::vector<int>{0});
    EXPECT_EQ(g.TutorialCheck(), TutorialCheck{});
    EXPECT_EQ(t.storage().GetString("IsTutCheck"), engine::DumpJson(engine::Json(TutorialCheck{})));
    // Saves from before the rooftop: an empty rooftop, said nothing about.
    ASSERT_EQ(g.Rooftop().items.size(), static_cast<size_t>(testing_support::kRooftopSlots));
    for (const auto& slot : g.Rooftop().items) EXPECT_FALSE(slot.isHasItem);
    EXPECT_TRUE(g.RooftopItems().empty());
    EXPECT_FALSE(log.Mentions("RooftopData"));
    // Any other missing file: the new player's value, logged by key.
    EXPECT_TRUE(g.PlayerUnlockCat().empty());
    EXPECT_TRUE(log.Mentions("PlayerUnlockCat"));
    EXPECT_EQ(g.Map().items.size(), static_cast<size_t>(testing_support::kLoungeSlots));
    EXPECT_EQ(g.Map().items[5].isHasItem, true);  // the rest is the saved house
}

}  // namespace
