/*
 * Checks UTF-8 handling on byte strings: Sanitize drops malformed sequences and keeps the rest,
 * the stepping functions move between byte offsets at character boundaries, and Encode and Decode
 * undo each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace engine::utf8 {
namespace {

struct SanitizeCase {
    const char* name;
    std::string in;
    std::string out;
};

class SanitizeTest : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeTest, KeepsWellFormedCharactersOnly) { EXPECT_EQ(Sanitize(GetParam().in), GetParam().out); }

// Some literals are split after a hex escape because the escape would otherwise take in the hex
// digits that follow, such as the b after \x80.
INSTANTIATE_TEST_SUITE_P(
    Cases, SanitizeTest,
    ::testing::Values(SanitizeCase{"Ascii", "cat", "cat"}, SanitizeCase{"AllLengths", "añ€😀", "añ€😀"},
                      SanitizeCase{"StrayContinuation", "a\x80" "b", "ab"},
                      SanitizeCase{"CutOffAtTheEnd", "ab\xe2\x82", "ab"},
                      SanitizeCase{"CutOffInTheMiddle", "\xe2\x82" "c", "c"},
                      SanitizeCase{"Overlong", "\xc0\xaf" "x", "x"},
                      SanitizeCase{"Surrogate", "\xed\xa0\x80" "x", "x"},
                      SanitizeCase{"BeyondUnicode", "\xf4\x90\x80\x80" "x", "x"},
                      SanitizeCase{"InvalidLeadByte", "\xff\xfe" "x", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Test, StepsAndCountsByCharacter) {
    const std::string text = "a€😀";  // 1 + 3 + 4 bytes
    EXPECT_EQ(CountCharacters(text), 3u);
    EXPECT_EQ(NextCharacter(text, 0), 1u);
    EXPECT_EQ(NextCharacter(text, 1), 4u);
    EXPECT_EQ(NextCharacter(text, 4), 8u);
    // At either end of the text a step stays where it is.
    EXPECT_EQ(NextCharacter(text, 8), 8u);
    EXPECT_EQ(PreviousCharacter(text, 8), 4u);
    EXPECT_EQ(PreviousCharacter(text, 4), 1u);
    EXPECT_EQ(PreviousCharacter(text, 0), 0u);
    EXPECT_EQ(OffsetOfCharacter(text, 2), 4u);
    // Only 3 characters exist, so an index past them gives the text's length, 8 bytes.
    EXPECT_EQ(OffsetOfCharacter(text, 9), 8u);
}

TEST(Utf8Test, DecodeAndEncodeRoundTrip) {
    for (char32_t c : {U'a', U'ñ', U'€', U'😀'}) EXPECT_EQ(Decode(Encode(c), 0), c);
    // A surrogate and a value above 0x10FFFF have no UTF-8 form, so the result is empty.
    EXPECT_EQ(Encode(0xD800), "");
    EXPECT_EQ(Encode(0x110000), "");
}

}  // namespace
}  // namespace engine::utf8
