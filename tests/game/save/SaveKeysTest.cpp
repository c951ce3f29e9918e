/*
 * Checks how a stored key, which may carry a user name or a number at its end, is traced back to
 * its entry in the key list, and which entries come with a JSON check.
 */
#include "game/save/SaveKeys.h"

#include <gtest/gtest.h>

namespace {

using catnook::FindSaveKey;
using catnook::SaveKeyKind;

TEST(SaveKeys, StoredKeysFindTheirKind) {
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
    // A suffix is accepted only where the entry allows it: bob may follow BentoIndex but not
    // BentoOpen, and MiniGame takes digits but not x.
    for (const Case& c : cases) {
        const catnook::SaveKeyInfo* info = FindSaveKey(c.stored);
        if (!c.name) {
            EXPECT_EQ(info, nullptr) << c.stored;
        } else {
            ASSERT_NE(info, nullptr) << c.stored;
            EXPECT_EQ(info->name, c.name) << c.stored;
        }
    }
}

TEST(SaveKeys, JsonKindsCheckTheirRecord) {
    // The check must exist for exactly the two JSON kinds, so a new JSON key without one fails
    // here.
    for (const catnook::SaveKeyInfo& info : catnook::AllSaveKeys()) {
        const bool isJson = info.kind == SaveKeyKind::ScrambledFile || info.kind == SaveKeyKind::PlainJson;
        EXPECT_EQ(info.checkJson != nullptr, isJson) << info.name;
    }
    const catnook::SaveKeyInfo* bowls = FindSaveKey("PlayerUnlockBowl");
    EXPECT_EQ(bowls->checkJson(*engine::ParseJson(R"({"Items":[0,1]})")), "");
    // A bool does not pass as a number, and a bare array lacks the Items wrapper.
    EXPECT_NE(bowls->checkJson(*engine::ParseJson(R"({"Items":[true]})")), "");
    EXPECT_NE(bowls->checkJson(*engine::ParseJson(R"([0,1])")), "");
}

}  // namespace
