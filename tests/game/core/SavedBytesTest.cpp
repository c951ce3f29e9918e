#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/storage/Json.h"
#include "engine/time/Clock.h"
#include "game/core/GameManager.h"
#include "support/FullHouse.h"
#include "support/ScopedEnvironment.h"
#include "support/TestGame.h"

// The bytes a house writes, stage by stage, against a golden copy written
// once by an earlier build: a change to how the state is kept must not move
// one byte of what players have on disk. To write the golden copy again
// (only when the format is meant to change):
//   CATNOOK_WRITE_GOLDEN_SAVE=1 build/tests/catnook_game_tests --gtest_filter='SavedBytes.*'
namespace {

using namespace catnook;

// Every preference and file of the folder: integers as numbers, texts and
// files as hex, so scrambled bytes survive the JSON.
using Contents = std::map<std::string, std::string>;

std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes) {
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text;
}

Contents ContentsOf(const engine::Storage& storage) {
    Contents contents;
    for (const std::string& key : storage.PreferenceKeys()) {
        if (const auto number = storage.GetInt(key)) contents["pref " + key] = "int " + std::to_string(*number);
        else contents["pref " + key] = "text " + Hex(*storage.GetString(key));
    }
    for (const std::string& key : storage.FileKeys()) contents["file " + key] = Hex(*storage.ReadFile(key));
    return contents;
}

// Local dates and the lunch box's day depend on the time zone: one for all.
class FixedTimeZone {
public:
    FixedTimeZone() { ::tzset(); }

private:
    struct ReadAgainOnExit {
        ~ReadAgainOnExit() { ::tzset(); }
    };
    // Destroyed after tz_, once the old zone is back.
    ReadAgainOnExit readAgain_;
    testing_support::ScopedEnvironment tz_{"TZ", "UTC"};
};

// A new player, a full house, a start the same day and one a day later,
// each saved, with the clock and the random generator pinned.
std::map<std::string, Contents> PlayThrough() {
    std::map<std::string, Contents> stages;
    testing_support::TestGame t("ann");
    GameManager& first = t.game();
    first.Init();
    EXPECT_TRUE(first.SaveLocalData());
    stages["1 new player"] = ContentsOf(t.storage());

    testing_support::FurnishFullHouse(first.state());
    first.PlayerCharacterInfo({{{"Mai", HumanType::Female, 2, 1}, {"B\xe1\xba\xa3o", HumanType::Male, 0, 3}}});
    first.TutorialCheck({true, false, true, false});
    EXPECT_TRUE(first.SaveLocalData());
    stages["2 full house"] = ContentsOf(t.storage());

    engine::Clock::Instance().Advance(std::chrono::hours(1));
    GameManager& sameDay = t.Reopen();
    sameDay.Init();
    EXPECT_TRUE(sameDay.SaveLocalData());
    stages["3 an hour later"] = ContentsOf(t.storage());

    engine::Clock::Instance().Advance(std::chrono::hours(30));
    GameManager& nextDay = t.Reopen();
    nextDay.Init();
    EXPECT_TRUE(nextDay.SaveLocalData());
    stages["4 the next day"] = ContentsOf(t.storage());
    return stages;
}

// Beside this test in the source tree.
const std::string kGolden =
    (std::filesystem::path(CATNOOK_SOURCE_CONTENT_DIR).parent_path() / "tests/game/core/data/golden-save.json").string();

TEST(SavedBytes, EveryStageWritesTheBytesOfTheGoldenSave) {
    FixedTimeZone zone;
    const std::map<std::string, Contents> stages = PlayThrough();

    if (std::getenv("CATNOOK_WRITE_GOLDEN_SAVE")) {
        std::ofstream(kGolden, std::ios::binary) << engine::DumpJson(engine::Json(stages), 1) << "\n";
        GTEST_SKIP() << "wrote " << kGolden;
    }

    std::ifstream in(kGolden, std::ios::binary);
    ASSERT_TRUE(in) << "no golden save at " << kGolden;
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<engine::Json> golden = engine::ParseJson(text.str());
    ASSERT_TRUE(golden) << kGolden << " is not JSON";
    const auto expected = golden->get<std::map<std::string, Contents>>();

    ASSERT_EQ(stages.size(), expected.size());
    for (const auto& [stage, contents] : expected) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(stages.count(stage));
        const Contents& written = stages.at(stage);
        for (const auto& [key, bytes] : contents) {
            const auto it = written.find(key);
            if (it == written.end()) {
                ADD_FAILURE() << key << " is no longer written";
                continue;
            }
            EXPECT_EQ(it->second, bytes) << key;
        }
        for (const auto& [key, bytes] : written)
            EXPECT_TRUE(contents.count(key)) << key << " is written but not in the golden save";
    }
}

}  // namespace
