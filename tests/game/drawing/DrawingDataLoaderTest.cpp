/*
 * Feeds small JSON documents to ReadDrawingData and checks both the values it returns and the
 * problems it reports through the ContentReader. Each failing case starts from one sound document
 * and breaks a single entry, so the expected path and message can be tied to that entry.
 */
#include "game/drawing/DrawingDataLoader.h"

#include <gtest/gtest.h>

#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

constexpr const char* kFile = "drawing/drawing.json";

// The sound document: two brushes, two stamps, and two boards whose places and drawing areas pair
// up by position. The second brush has a dontDrawSpace of 0, so the first test also shows that
// zero is accepted there.
ContentJson Drawing() {
    return ContentJson::parse(R"({"brushData": [
        {"sprite": "s/a", "lineSpace": 0.04, "dontDrawSpace": 0.01, "lerpSpeed": 25},
        {"sprite": "s/b", "lineSpace": 0.06, "dontDrawSpace": 0, "lerpSpeed": 18}],
        "stampSprites": ["s/c", "s/sofa"],
        "posConfigs": [[0, 0.6], [0.5, 0.4]],
        "colSizes": [[0, 0, 5.7, 2.7], [0.1, -0.2, 5, 2.5]]})");
}

// Drops the data and keeps the problems, since a bad entry is reported through the reader and not
// thrown.
std::vector<ContentProblem> Read(const ContentJson& json) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, json, refs);
    ReadDrawingData(reader);
    return reader.Problems();
}

TEST(DrawingDataLoader, ReadsBrushesAndStamps) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, Drawing(), refs);
    const DrawingData drawing = ReadDrawingData(reader);
    ASSERT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());
    ASSERT_EQ(drawing.brushData.size(), 2u);
    EXPECT_EQ(drawing.brushData[1].sprite, "s/b");
    EXPECT_FLOAT_EQ(drawing.brushData[0].lineSpace, 0.04f);
    EXPECT_FLOAT_EQ(drawing.brushData[0].dontDrawSpace, 0.01f);
    EXPECT_FLOAT_EQ(drawing.brushData[1].lerpSpeed, 18.0f);
    EXPECT_EQ(drawing.stampSprites, (std::vector<SpriteName>{"s/c", "s/sofa"}));
    EXPECT_EQ(drawing.posConfigs, (std::vector<engine::Vec2>{{0, 0.6f}, {0.5f, 0.4f}}));
    ASSERT_EQ(drawing.colSizes.size(), 2u);
    EXPECT_EQ(drawing.colSizes[1], (engine::Rect{0.1f, -0.2f, 5, 2.5f}));
}

TEST(DrawingDataLoader, EveryBoardNeedsAPlaceAndADrawingArea) {
    struct Case {
        const char* name;
        const char* field;
        ContentJson value;
        const char* entryPath;
        const char* message;
    };
    // The second area stays sound in the two cases with a bad first one, so the path must point at
    // colSizes[0]. In the last case no single entry is wrong: there are two places and one area,
    // so the path names the whole list.
    const Case cases[] = {
        {"no boards", "posConfigs", ContentJson::array(), "posConfigs", "at least one board"},
        {"an area short of a side", "colSizes", ContentJson::parse("[[0, 0, 5], [0, 0, 5, 2]]"), "colSizes[0]",
         "[x, y, width, height]"},
        {"a flat area", "colSizes", ContentJson::parse("[[0, 0, 5, 0], [0, 0, 5, 2]]"), "colSizes[0]", "above 0"},
        {"one area for two boards", "colSizes", ContentJson::parse("[[0, 0, 5, 2]]"), "colSizes", "one drawing area"},
    };
    for (const Case& c : cases) {
        auto json = Drawing();
        json[c.field] = c.value;
        EXPECT_TRUE(HasProblem(Read(json), kFile, c.entryPath, c.message)) << c.name;
    }
}

TEST(DrawingDataLoader, NamesTheBrokenEntry) {
    struct Case {
        const char* entry;
        ContentJson value;
        const char* field;
        const char* entryPath;
        const char* message;
    };
    // The limits differ: 0 is refused for lineSpace and lerpSpeed, while dontDrawSpace is refused
    // only below 0. The new value goes into the first brush, hence index 0 in each path.
    const Case cases[] = {
        {"lineSpace", 0, "lineSpace", "brushData[0].lineSpace", "must be above 0"},
        {"dontDrawSpace", -0.5, "dontDrawSpace", "brushData[0].dontDrawSpace", "may not be negative"},
        {"lerpSpeed", 0, "lerpSpeed", "brushData[0].lerpSpeed", "must be above 0"},
        {"sprite", "drawing/none", "sprite", "brushData[0].sprite", "not drawn"},
    };
    for (const Case& c : cases) {
        auto json = Drawing();
        json["brushData"][0][c.field] = c.value;
        EXPECT_TRUE(HasProblem(Read(json), kFile, c.entryPath, c.message)) << c.entry;
    }
    // Erasing index 1 leaves a valid brush at index 0, so the complaint is about the count and
    // names the list.
    auto oneBrush = Drawing();
    oneBrush["brushData"].erase(1);
    EXPECT_TRUE(HasProblem(Read(oneBrush), kFile, "brushData", "needs the two brushes"));
    // The first stamp is still good, so the path has to carry the index of the broken one.
    auto undrawnStamp = Drawing();
    undrawnStamp["stampSprites"][1] = "drawing/none";
    EXPECT_TRUE(HasProblem(Read(undrawnStamp), kFile, "stampSprites[1]", "not drawn"));
}

}  // namespace
}  // namespace catnook
