/*
 * Runs BreakLines over a table of texts and widths, with a measuring function that counts bytes,
 * so that widths can be checked by hand.
 */
#include "engine/text/LineBreak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Every character is one unit wide.
float Characters(std::string_view line) { return static_cast<float>(line.size()); }

TEST(LineBreak, FillsEachLineWithTheWordsThatFit) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Spaces count towards the width: "Buy the sofa" is 12 wide, so at 11 "sofa" moves down, and
    // the space at the break is dropped.
    const Case cases[] = {
        {"Buy the sofa", 20, {"Buy the sofa"}},
        {"Buy the sofa", 12, {"Buy the sofa"}},  // exactly as wide
        {"Buy the sofa", 11, {"Buy the", "sofa"}},
        {"Buy the sofa", 3, {"Buy", "the", "sofa"}},  // "sofa" stays whole though too wide
        {"Not enough hearts to buy", 10, {"Not enough", "hearts to", "buy"}},
        {"two  spaces", 5, {"two", "spaces"}},
        {"Title\nA longer line", 40, {"Title", "A longer line"}},
        {"Title\n\nafter a gap", 40, {"Title", "", "after a gap"}},
        {"", 10, {""}},
        {"Unbreakable", 4, {"Unbreakable"}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since all rows share one check.
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(BreakLines(c.text, c.width, Characters), c.lines);
    }
}

}  // namespace
}  // namespace engine::test
