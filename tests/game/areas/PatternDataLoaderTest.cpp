/*
 * Loads a small pattern catalogue from JSON and checks both the values read and the problems
 * reported. Each failing case breaks one rule in a fresh copy of the same two-pattern catalogue
 * and expects the problem to name the file, the JSON path and the reason.
 */
#include "game/areas/PatternDataLoader.h"

#include <gtest/gtest.h>

#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

// Oak leaves out scaleSizeInShop so that the first test can see the default of 1, while Tiles sets
// 0.5.
ContentJson Floors() {
    return ContentJson::parse(R"({"dataName": "Floors", "data": ["s/a", "s/b"],
        "infos": [{"patternName": "Oak", "cost": 0}, {"patternName": "Tiles", "cost": 300, "scaleSizeInShop": 0.5}]})");
}

// The loaded data is dropped; the problems are returned by value because the reader ends with this
// call.
std::vector<ContentProblem> Read(const ContentJson& json) {
    const auto refs = FixtureReferences();
    ContentReader reader("patterns/floors.json", json, refs);
    ReadPatternData(reader);
    return reader.Problems();
}

TEST(PatternDataLoader, ReadsACatalogue) {
    const auto refs = FixtureReferences();
    ContentReader reader("patterns/floors.json", Floors(), refs);
    const auto floors = ReadPatternData(reader);
    ASSERT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());
    EXPECT_EQ(floors.dataName, "Floors");
    EXPECT_EQ(floors.Count(), 2);
    EXPECT_EQ(floors.infos[1].cost, 300);
    EXPECT_FLOAT_EQ(floors.infos[0].scaleSizeInShop, 1.0f);
    EXPECT_FLOAT_EQ(floors.infos[1].scaleSizeInShop, 0.5f);
}

TEST(PatternDataLoader, NamesTheBrokenEntry) {
    auto infosShort = Floors();
    infosShort["infos"].erase(1);
    EXPECT_TRUE(HasProblem(Read(infosShort), "patterns/floors.json", "infos", "has 1 entries but data has 2"));

    auto empty = Floors();
    // Both lists are emptied together: with 0 against 0 the counts agree, so the missing patterns
    // are what is left to report.
    empty["data"] = empty["infos"] = ContentJson::array();
    EXPECT_TRUE(HasProblem(Read(empty), "patterns/floors.json", "data", "needs at least one pattern"));

    auto undrawn = Floors();
    undrawn["data"][1] = "patterns/none";
    EXPECT_TRUE(HasProblem(Read(undrawn), "patterns/floors.json", "data[1]", "not drawn"));

    auto zeroScale = Floors();
    zeroScale["infos"][0]["scaleSizeInShop"] = 0;
    EXPECT_TRUE(HasProblem(Read(zeroScale), "patterns/floors.json", "infos[0].scaleSizeInShop", "must be above 0"));
}

}  // namespace
}  // namespace catnook
