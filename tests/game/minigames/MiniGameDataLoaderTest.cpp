/*
 * Checks how the minigame card list is read from JSON. Games() builds a valid document, and each
 * failing test spoils one thing in a fresh copy and passes it through Read(), which returns the
 * problems the reader collected. Bad content is thus reported with its file and entry path, while
 * asking the loaded data for an index it lacks throws.
 */
#include "game/minigames/MiniGameDataLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

// Handed to the reader and expected back in the problems, so both sides must use the same path.
constexpr const char* kFile = "minigames/minigames.json";

// Fifteen cards, the second one upright.
ContentJson Games() {
    ContentJson data = ContentJson::array();
    // gameIndex must equal the position in the array. The music changes at entry 12, so both
    // tracks are read.
    for (int k = 0; k < MiniGameData::kCount; ++k)
        data.push_back({{"miniGameName", "Game " + std::to_string(k)}, {"gameIndex", k}, {"rewardValue", 100},
                        {"icon", "s/a"}, {"music", k < 12 ? "BGM_World1" : "main_bg"}});
    // The other entries leave the field out, which must read as false.
    data[1]["upright"] = true;
    return {{"data", data}};
}

std::vector<ContentProblem> Read(const ContentJson& json) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, json, refs);
    ReadMiniGameData(reader);
    return reader.Problems();
}

TEST(MiniGameDataLoader, ReadsFifteenCardsByMinigameIndex) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, Games(), refs);
    const MiniGameData games = ReadMiniGameData(reader);
    ASSERT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());
    ASSERT_EQ(games.data.size(), 15u);
    EXPECT_EQ(games.Get(14).miniGameName, "Game 14");
    EXPECT_EQ(games.Get(14).gameIndex, 14);
    EXPECT_EQ(games.Get(14).music, MusicType::main_bg);
    EXPECT_EQ(games.Get(3).rewardValue, 100);
    EXPECT_EQ(games.Get(3).icon, "s/a");
    EXPECT_TRUE(games.Get(1).upright);
    EXPECT_FALSE(games.Get(2).upright);
    // 14 is the last valid index, so 15 and -1 are the nearest ones outside. Data with no cards
    // throws even for 0.
    EXPECT_THROW(games.Get(15), std::out_of_range);
    EXPECT_THROW(games.Get(-1), std::out_of_range);
    EXPECT_THROW(MiniGameData{}.Get(0), std::out_of_range);
}

TEST(MiniGameDataLoader, NamesTheBrokenEntry) {
    struct Case {
        const char* field;
        ContentJson value;
        const char* entryPath;
        const char* message;
    };
    // Each row breaks one field of entry 2. A gameIndex of 3 is a valid number but belongs to the
    // next position, so it is refused there.
    const Case cases[] = {
        {"gameIndex", 3, "data[2].gameIndex", "entry 2 must have gameIndex 2"},
        {"rewardValue", -1, "data[2].rewardValue", ""},
        {"icon", "minigames/none", "data[2].icon", "not drawn"},
        {"music", "BGM_World9", "data[2].music", "unknown MusicType \"BGM_World9\""},
        {"upright", "yes", "data[2].upright", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        auto json = Games();
        // Replaces the field, or adds it in the case of upright, which entry 2 does not have.
        json["data"][2][c.field] = c.value;
        EXPECT_TRUE(HasProblem(Read(json), kFile, c.entryPath, c.message));
    }
    auto fourteen = Games();
    // Removing the last entry keeps positions 0 to 13 correct, so the count alone is wrong.
    fourteen["data"].erase(14);
    EXPECT_TRUE(HasProblem(Read(fourteen), kFile, "data", "needs 15 entries"));
}

}  // namespace
}  // namespace catnook
