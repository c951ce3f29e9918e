/*
 * Damages one stored item at a time and checks that a load replaces it with the new player's
 * value, reads the rest as saved, and sets the bad data aside in the .unreadable folder. The usual
 * path is to start a player, save, overwrite one file or preference, load, and compare the state
 * as JSON or by field. Maps and owned lists depend on each other, so a lost map also changes which
 * pieces count as placed. The final test reads two chosen keys directly and opens the folder a
 * second time.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/save/EncryptHelper.h"
#include "game/save/NewPlayer.h"
#include "game/save/SaveKeys.h"
#include "support/FullHouse.h"
#include "support/PlayerStateJson.h"
#include "support/TestSave.h"

namespace {

using namespace catnook;
using testing_support::TestSave;

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor must take the sink away before the lines are gone. There is one sink for the whole
// log, so two collectors should not overlap.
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

// Binary mode keeps the bytes exact, which the comparison with the damaged text needs. A file that
// cannot be opened gives an empty string.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What can happen to a file of the save, and which item of the state it
// must fall back on.
struct Damage {
    const char* name;
    std::string (*apply)(const std::string& scrambled);
};

// The damages reach different depths. Plain JSON has good content but lacks the scrambling; the
// last two are scrambled properly, so only their content can give them away. One text has to serve
// every target, so the wrong types sit under three different top-level names.
const Damage kDamages[] = {
    {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"binary garbage",
     [](const std::string&) {
         static const char kGarbage[] = "\x00\xff\x13\x80\x7f garbage\x01";
         // The length must be given because the first byte is zero: built from the pointer alone,
         // the string would be empty. The -1 leaves out the terminator.
         return std::string(kGarbage, sizeof kGarbage - 1);
     }},
    {"plain JSON, not scrambled", [](const std::string& s) { return EncryptHelper::DecryptString(s); }},
    {"wrong types",
     [](const std::string&) { return EncryptHelper::EncryptString(R"({"items":"none","data":7,"Items":[true]})"); }},
    {"enum out of range",
     [](const std::string&) {
         return EncryptHelper::EncryptString(
             R"({"Items":[{"type":99,"state":0,"itemIndex":0}]})");
     }},
};

// The key names the stored file and the property names the same item in the JSON from StateOf; the
// two often differ, as with VisitorInMap and PlayerVisitorData.
struct Target {
    const char* key;
    const char* property;
};

const Target kTargets[] = {
    {"MapData", "Map"},
    {"FoodFloorData", "FoodFloor"},
    {"GardenData", "Garden"},
    {"RooftopData", "Rooftop"},
    {"PlayerUnlockCat", "PlayerUnlockCat"},
    {"PlayerLoungeItemData", "LoungeItems"},
    {"PlayerAreaData", "Areas"},
    {"PlayerUnlockBowl", "PlayerUnlockBowl"},
    {"VisitorInMap", "PlayerVisitorData"},
    {"WildCatInMap", "PlayerWildCatData"},
    {"ConfigBento", "bentoConfig"},
    {"WeatherConfig", "Weathers"},
};

// The owned list of the area whose map this is; empty for a key that is no furnished map.
std::string OwnedListOf(const std::string& mapProperty) {
    if (mapProperty == "Map") return "LoungeItems";
    if (mapProperty == "Garden") return "GardenItems";
    if (mapProperty == "Rooftop") return "RooftopItems";
    return "";
}

// The owned records as a load leaves them over `map`: a placed piece that
// stands on no slot of it is back in storage.
// The map of an owned list; empty for a key that is no owned list.
std::string MapOf(const std::string& ownedList) {
    // Searches OwnedListOf backwards, so the pairs are written down once: GardenItems gives
    // Garden, while Map gives an empty string.
    for (const char* map : {"Map", "Garden", "Rooftop"})
        if (OwnedListOf(map) == ownedList) return map;
    return "";
}

// Changes its own copy of the records. State 1 is placed and 0 is in storage; a piece stays placed
// only if a filled slot has both its type and its itemIndex. A placed record of type 4, itemIndex
// 2 over a map whose only filled slot holds type 4, itemIndex 0 comes back with state 0.
engine::Json OverMap(engine::Json owned, const engine::Json& map) {
    for (auto& record : owned) {
        if (record["state"] != 1) continue;
        bool onMap = false;
        for (const auto& slot : map["items"])
            onMap = onMap || (slot["isHasItem"] == true && slot["type"] == record["type"] &&
                              slot["itemIndex"] == record["itemIndex"]);
        if (!onMap) record["state"] = 0;
    }
    return owned;
}

TEST(UnreadableSave, ABadFileFallsBackAloneAndIsKeptAside) {
    // Twelve targets with six damages each make 72 rounds, and each round builds its own saves, so
    // no damage carries over into the next.
    for (const Target& target : kTargets) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(std::string(target.key) + ", " + damage.name);
            TestSave t;
            testing_support::FurnishFullHouse(t.StartNewPlayer());
            ASSERT_TRUE(t.Save());
            // Taken before the load, which replaces the state in memory.
            const engine::Json saved = testing_support::StateOf(t.state());
            // The new player's state gives the value to fall back on.
            TestSave fresh;
            const engine::Json newPlayer = testing_support::StateOf(fresh.StartNewPlayer());

            const std::string original = *t.storage().ReadFile(target.key);
            const std::string broken = damage.apply(original);
            t.storage().WriteFile(target.key, broken);

            LogLines log;
            ASSERT_NO_THROW(t.Load());
            const engine::Json read = testing_support::StateOf(t.state());
            for (const auto& [name, value] : saved.items()) {
                if (name == target.property) {
                    // When the owned list itself is damaged, the furnished map survives. The new
                    // player's pieces are therefore expected only as far as they stand on the map
                    // that was read.
                    if (const std::string map = MapOf(name); !map.empty()) {
                        EXPECT_EQ(read[name], OverMap(newPlayer[name], read[map]));
                    } else if (name != "Weathers") {
                        EXPECT_EQ(read[name], newPlayer[name]);
                    } else {
                        // The forecast is not compared day by day, only by its five entries.
                        EXPECT_EQ(read[name].size(), 5u);  // a fresh forecast
                    }
                } else if (name == OwnedListOf(target.property)) {
                    // The pieces of the lost map go back to storage.
                    EXPECT_EQ(read[name], OverMap(value, read[target.property])) << name;
                } else {
                    EXPECT_EQ(read[name], value) << name;
                }
            }
            EXPECT_TRUE(log.Mentions(target.key));
            EXPECT_FALSE(t.storage().FileExists(target.key));
            // The bad file waits in the corner, unchanged.
            const auto corner = t.folder() / ".unreadable";
            ASSERT_TRUE(std::filesystem::exists(corner));
            // Takes the first entry found, which is enough because the round damages a single
            // file.
            const auto entry = *std::filesystem::directory_iterator(corner);
            EXPECT_EQ(ReadWhole(entry.path()), broken);
            // The next save writes a good file again and keeps the corner.
            ASSERT_TRUE(t.Save());
            EXPECT_TRUE(t.storage().FileExists(target.key));
            EXPECT_TRUE(std::filesystem::exists(entry.path()));
        }
    }
}

TEST(UnreadableSave, ALoungeWithoutSlotsIsUnreadable) {
    TestSave t;
    t.StartNewPlayer();
    t.Save();
    // The text is scrambled and valid JSON, so it is the empty slot list alone that must make the
    // load reject it.
    t.storage().WriteFile("MapData", EncryptHelper::EncryptString(R"({"items":[]})"));
    // Otherwise no save could ever be written again.
    EXPECT_EQ(t.Load().map, NewPlayer::LoungeMap(testing_support::kLoungeSlots));
    EXPECT_TRUE(t.Save());
}

// The same rule for single preferences, which are written through SetString instead of as files.
TEST(UnreadableSave, BadPreferencesFallBackToTheNewPlayer) {
    struct Case {
        const char* key;
        std::string stored;
        bool scrambled;
    };
    // Each value fails in its own way: 12x has a letter after the number, 99999999999999 is beyond
    // a 32-bit int, and 2024/02/30 has the right shape but names no real day. The last value needs
    // its length of 2, as its first byte is zero.
    const Case cases[] = {
        {"PlayerHeart", "12x", true},
        {"PlayerHeart", "", true},
        {"PlayerHeart", "99999999999999", true},
        {"IsSoundOn", "on", true},
        {"LastTimeQuit", "yesterday", true},
        {"FirstTimeConfigWeather", "2024/02/30 10:00:00", true},
        {"IsTutCheck", R"({"isTutBento":1})", false},
        {"BentoOpen", R"({"Items":"0"})", false},
        {"BentoOpen", std::string("\x00\x01", 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestSave t;
        testing_support::FurnishFullHouse(t.StartNewPlayer());
        t.Save();
        t.storage().SetString(c.key, c.scrambled ? EncryptHelper::EncryptString(c.stored) : c.stored);
        // Moves the clock on so that the time of the save and the time of the load differ.
        // Otherwise a kept old time could pass for the fallback to now.
        engine::Clock::Instance().Advance(std::chrono::minutes(5));

        LogLines log;
        ASSERT_NO_THROW(t.Load());
        const PlayerState& g = t.state();
        EXPECT_TRUE(log.Mentions(c.key));
        EXPECT_EQ(g.playerUnlockCat.size(), 30u);  // the rest is read
        const std::string key = c.key;
        if (key == "PlayerHeart") {
            EXPECT_EQ(g.playerHeart, 0);
        }
        if (key == "IsSoundOn") {
            EXPECT_TRUE(g.isSoundOn);
        }
        if (key == "LastTimeQuit") {
            EXPECT_EQ(g.lastTimeQuit, engine::Clock::Instance().Now());
        }
        if (key == "FirstTimeConfigWeather") {
            EXPECT_EQ(g.timeConfigWeather, engine::Clock::Instance().Now());
        }
        if (key == "IsTutCheck") {
            EXPECT_EQ(g.tutorialCheck, TutorialCheck{});
        }
        if (key == "BentoOpen") {
            // The braces make a list with the single entry 0, not an empty list.
            EXPECT_EQ(g.bentoOpens, std::vector<int>{0});
        }
        ASSERT_TRUE(std::filesystem::exists(t.folder() / ".unreadable"));
    }
}

TEST(UnreadableSave, AnIntegerWhereTextBelongsIsUnreadable) {
    TestSave t;
    t.StartNewPlayer();
    t.Save();
    // The key exists but holds another type of value, so the hearts must fall back to 0 and not
    // become 5.
    t.storage().SetInt("PlayerHeart", 5);  // a plain int, not scrambled text
    LogLines log;
    EXPECT_EQ(t.Load().playerHeart, 0);
    EXPECT_TRUE(log.Mentions("PlayerHeart"));
}

}  // namespace

namespace {

using namespace catnook;

size_t CornerEntries(const std::filesystem::path& folder) {
    const auto corner = folder / ".unreadable";
    // A directory_iterator throws on a folder that does not exist, so a missing corner is counted
    // as 0 first.
    if (!std::filesystem::exists(corner)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(corner), {}));
}

// Reads twice with a reopen between: the first read must remove the bad record from the store, or
// each start would log it and set it aside again.
TEST(UnreadableSave, AnUnreadableCharacterRecordIsSetAsideOnceNotAtEveryStart) {
    TestSave t;
    t.storage().SetInt("IsConfigCharacter", 1);
    t.storage().SetString("PlayerCharacter", R"({"characterInfos":"Mai"})");
    const auto names = {SaveKeys::PlayerCharacter, SaveKeys::IsConfigCharacter};
    {
        // The block ends this collector before the next begins, so the later check sees only the
        // lines of the second read.
        LogLines log;
        PlayerState read;
        t.save().ReadNow(read, names);
        EXPECT_TRUE(log.Mentions("PlayerCharacter is unreadable"));
        EXPECT_TRUE(read.playerCharacterInfo.characterInfos.empty());
        EXPECT_TRUE(read.isConfigCharacter);
    }
    EXPECT_EQ(CornerEntries(t.folder()), 1u);
    t.Reopen();
    LogLines log;
    PlayerState again;
    t.save().ReadNow(again, names);
    EXPECT_FALSE(log.Mentions("unreadable"));
    EXPECT_EQ(CornerEntries(t.folder()), 1u);
    // The flag next to the bad record must survive, so only the record itself is removed.
    EXPECT_TRUE(again.isConfigCharacter);
}

}  // namespace
