/*
 * Checks the table that describes each saved key: finding an entry from its stored name, JSON
 * checks for the JSON kinds, unique names, and which keys belong to the device and not to one
 * user. The last test covers NewPlayer::Make, which resets progress in a state but keeps the
 * chosen characters.
 */
#include "game/save/SaveTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/save/NewPlayer.h"
#include "game/save/PlayerState.h"
#include "support/TestSave.h"

namespace {

using catnook::FindSaveKey;
using catnook::SaveItem;
using catnook::SaveKeyKind;

TEST(SaveTable, StoredKeysFindTheirKind) {
    struct Case {
        const char* stored;
        const char* name;  // null: not a key of the game
    };
    const Case cases[] = {
        {"PlayerHeart", "PlayerHeart"},
        {"PlayerHeartbob", "PlayerHeart"},
        {"PlayerUnlockCatann", "PlayerUnlockCat"},
        {"BentoOpen", "BentoOpen"},
        {"BentoOpenbob", nullptr},  // device-wide: no user name
        {"BentoIndexbob", "BentoIndex"},
        {"MiniGame7", "MiniGame"},
        {"MiniGame12", "MiniGame"},
        {"MiniGamex", nullptr},
        {"IsLogin", "IsLogin"},
        {"SignBoardName.png", "SignBoardName.png"},
        {"Unknown", nullptr},
    };
    // ASSERT_NE ends the test on a missing entry, because the next line reads through the pointer.
    for (const Case& c : cases) {
        const SaveItem* info = FindSaveKey(c.stored);
        if (!c.name) {
            EXPECT_EQ(info, nullptr) << c.stored;
        } else {
            ASSERT_NE(info, nullptr) << c.stored;
            EXPECT_EQ(info->name, c.name) << c.stored;
        }
    }
}

TEST(SaveTable, JsonKindsCheckTheirRecord) {
    // Holds in both directions: a JSON kind without a check fails, and so does a check on any
    // other kind.
    for (const SaveItem& info : catnook::SaveTable()) {
        const bool isJson = info.kind == SaveKeyKind::ScrambledFile || info.kind == SaveKeyKind::PlainJson;
        EXPECT_EQ(info.checkJson != nullptr, isJson) << info.name;
    }
    const SaveItem* bowls = FindSaveKey("PlayerUnlockBowl");
    // Here checkJson takes the raw text and not a parsed value.
    EXPECT_EQ(bowls->checkJson(R"({"Items":[0,1]})"), "");
    EXPECT_NE(bowls->checkJson(R"({"Items":[true]})"), "");
    EXPECT_NE(bowls->checkJson(R"([0,1])"), "");
}

TEST(SaveTable, EachKeyOnceAndOnlyTheSharedOnesDeviceWide) {
    std::set<std::string> names, deviceWide;
    for (const SaveItem& info : catnook::SaveTable()) {
        // The insert reports false in second when the name is already in the set, which is how a
        // duplicate is found.
        EXPECT_TRUE(names.insert(std::string(info.name)).second) << info.name << " is listed twice";
        if (!info.perUser) deviceWide.insert(std::string(info.name));
        // Every key a save writes is a field a load reads back.
        if (info.everySave) {
            EXPECT_TRUE(info.HoldsState()) << info.name;
        }
    }
    // The whole set is compared, so a new device-wide key must be added here too, and a key that
    // wrongly loses perUser shows up as an extra name.
    EXPECT_EQ(deviceWide, (std::set<std::string>{"BentoOpen", "IsLogin", "DontShowAgain", "MiniGame",
                                                 "SignBoardName.png", "SignBoardCache.png", "BatterySaver",
                                                 "MusicVolume", "EffectsVolume", "ReducedMotion", "TextSize", "WindowWidth",
                                                 "WindowHeight", "WindowX", "WindowY", "WindowFullScreen"}));
}

// Make runs on a state that is already in use: the 40 hearts go to 0 and the lounge map is
// rebuilt, while the character list and its flag stay, so starting over does not ask for the
// characters again.
TEST(SaveTable, ANewPlayerLeavesTheChosenCharactersAlone) {
    catnook::PlayerState state;
    state.playerCharacterInfo.characterInfos.push_back({"Mai", catnook::HumanType::Female, 2, 1});
    state.isConfigCharacter = true;
    state.playerHeart = 40;
    catnook::NewPlayer::Make(state, {testing_support::TestSlots(), testing_support::FixedNow()});
    EXPECT_EQ(state.playerHeart, 0);
    EXPECT_EQ(state.map, catnook::NewPlayer::LoungeMap(testing_support::kLoungeSlots));
    EXPECT_EQ(state.playerCharacterInfo.characterInfos.size(), 1u);
    EXPECT_TRUE(state.isConfigCharacter);
}

}  // namespace
