/*
 * Runs typed names through Check, comparing the trimmed name, the message and the verdict, and
 * tests the character count by itself.
 */
#include "game/people/CharacterName.h"

#include <gtest/gtest.h>

namespace catnook {
namespace {

TEST(CharacterName, SpacesAroundAreDroppedAndTheNameMustHaveOneToSixteenCharacters) {
    struct Case {
        const char* typed;
        // Filled even when the name is refused as too long: the trimmed text comes back along with
        // the message.
        const char* name;
        std::string_view message;
    };
    const Case cases[] = {
        {"Mai", "Mai", ""},
        {"  Mai Li \t", "Mai Li", ""},  // spaces inside are kept
        {"", "", CharacterName::kEmptyMessage},
        {"   ", "", CharacterName::kEmptyMessage},
        {"Sixteen letters!", "Sixteen letters!", ""},
        {"Seventeen letters", "Seventeen letters", CharacterName::kTooLongMessage},
        {"  Sixteen letters!  ", "Sixteen letters!", ""},  // the limit counts after trimming
        // Characters, not bytes: sixteen two-byte letters fit, seventeen do not.
        {"éééééééééééééééé", "éééééééééééééééé", ""},
        {"ééééééééééééééééé", "ééééééééééééééééé", CharacterName::kTooLongMessage},
        {"猫猫", "猫猫", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const CharacterName checked = CharacterName::Check(c.typed);
        EXPECT_EQ(checked.name, c.name);
        EXPECT_EQ(checked.message, c.message);
        // A name is valid exactly when there is no message, so a new refusal has to bring a
        // message of its own.
        EXPECT_EQ(checked.IsValid(), c.message.empty());
    }
}

TEST(CharacterName, LengthCountsCharacters) {
    EXPECT_EQ(CharacterName::Length(""), 0u);
    EXPECT_EQ(CharacterName::Length("Mai"), 3u);
    // Four bytes in UTF-8, since ë takes two; the two cats below take eight.
    EXPECT_EQ(CharacterName::Length("Zoë"), 3u);
    EXPECT_EQ(CharacterName::Length("🐱🐱"), 2u);
}

}  // namespace
}  // namespace catnook
