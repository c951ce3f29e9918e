/*
 * Checks the XOR scrambling of save text and the storage helpers built on it. Text goes through
 * scrambling into a preference or a file and comes back through the matching getter, with a
 * fallback for what is missing. The key is one setting shared by all callers, so the test that
 * changes it must put the default back before it ends.
 */
#include "game/save/EncryptHelper.h"

#include <gtest/gtest.h>

#include "engine/storage/Commit.h"
#include "game/save/PlayerFood.h"
#include "game/save/RecordJson.h"
#include "support/TempFolder.h"

namespace {

using catnook::EncryptHelper;

TEST(EncryptHelper, UnscramblingGivesBackAnyAsciiText) {
    std::string every;
    // Code 0 comes first, so the text has to be carried by its length and not as a C string, which
    // would end there.
    for (int c = 0; c < 128; ++c) every += static_cast<char>(c);
    for (const std::string& text : {std::string(), std::string("0"), std::string("12345"),
                                    std::string(R"({"Items":[0,1,2,3,4]})"), std::string("2024/06/20 18:30:05"), every}) {
        const std::string scrambled = EncryptHelper::EncryptString(text);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(EncryptHelper::DecryptString(scrambled), text);
        // Text and key letters are both below 0x80, and the XOR of two seven-bit values stays
        // seven-bit.
        for (char c : scrambled) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
    EXPECT_NE(EncryptHelper::EncryptString("12345"), "12345");
}

TEST(EncryptHelper, DigitsBecomeOneCharacterWithTheKey) {
    const char first = EncryptHelper::key()[0];
    EXPECT_EQ(EncryptHelper::EncryptString("0"), std::string(1, static_cast<char>('0' ^ first)));
    EXPECT_EQ(EncryptHelper::EncryptString("1"), std::string(1, static_cast<char>('1' ^ first)));
    EXPECT_NE(EncryptHelper::EncryptString("0"), EncryptHelper::EncryptString("1"));
}

TEST(EncryptHelper, TheKeyIsSixAsciiLetters) {
    EXPECT_EQ(EncryptHelper::key(), EncryptHelper::kDefaultKey);
    // Five letters, seven letters, digits, a space, and a two-byte letter that brings the total to
    // six bytes, so counting bytes alone would let it in. The literal is split because the hex
    // escape would otherwise swallow the "abcd" after it.
    for (const char* bad : {"short", "sevenxx", "abc12d", "abc de", "\xc3\xa9"
                                                                     "abcd"})
        EXPECT_FALSE(EncryptHelper::SetKey(bad)) << bad;
    EXPECT_EQ(EncryptHelper::key(), EncryptHelper::kDefaultKey);
    ASSERT_TRUE(EncryptHelper::SetKey("QWErty"));
    // 'a' is 0x61 and 'Q' is 0x51, so the result is 0x30, the character "0".
    EXPECT_EQ(EncryptHelper::EncryptString("a"), std::string(1, static_cast<char>('a' ^ 'Q')));
    ASSERT_TRUE(EncryptHelper::SetKey(EncryptHelper::kDefaultKey));
}

TEST(EncryptHelper, PreferencesAndFilesRoundTrip) {
    testing_support::TempFolder folder;
    engine::Storage storage(folder.path(), testing_support::FastStorage());
    // Numbers are scrambled as decimal text: -42 takes three characters.
    EncryptHelper::SetInt(storage, "Heart", -42);
    EncryptHelper::SetString(storage, "Date", "2024/06/20 18:30:05");
    EXPECT_EQ(EncryptHelper::GetInt(storage, "Heart", 7), -42);
    EXPECT_EQ(EncryptHelper::GetInt(storage, "Missing", 7), 7);
    EXPECT_EQ(EncryptHelper::GetString(storage, "Date"), "2024/06/20 18:30:05");
    EXPECT_EQ(EncryptHelper::GetString(storage, "Missing"), "");
    // The scrambled "0" under the default key holds a byte the stores must keep.
    EXPECT_EQ(storage.GetString("Heart")->size(), 3u);

    const std::vector<catnook::PlayerFood> foods{{catnook::FoodType::Desert, 3}};
    EncryptHelper::SaveList(storage, "Foods", foods);
    EXPECT_EQ(EncryptHelper::LoadList<catnook::PlayerFood>(storage, "Foods", {}), foods);
    EXPECT_EQ(EncryptHelper::DecryptString(*storage.ReadFile("Foods")), R"({"Items":[{"type":2,"foodIndex":3}]})");
    EXPECT_TRUE(EncryptHelper::LoadList<catnook::PlayerFood>(storage, "None", {}).empty());
    EncryptHelper::SaveObject(storage, "Food", foods[0]);
    EXPECT_EQ(EncryptHelper::LoadObject(storage, "Food", catnook::PlayerFood{}), foods[0]);
    // These bytes go in unscrambled, so unscrambling them on the way out yields no valid record. A
    // file that is present but unreadable throws, unlike the missing list above, which gives the
    // fallback.
    storage.WriteFile("Food", "{}");
    EXPECT_THROW(EncryptHelper::LoadObject(storage, "Food", catnook::PlayerFood{}), catnook::SaveDataError);
}

}  // namespace
