#include "game/drawing/DrawingDataLoader.h"

#include <gtest/gtest.h>

#include "game/common/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

constexpr const char* kFile = "drawing/drawing.json";

ContentJson Drawing() {
    return ContentJson::parse(R"({"brushData": [
        {"sprite": "s/a", "lineSpace": 0.04, "dontDrawSpace": 0.01, "lerpSpeed": 25},
        {"sprite": "s/b", "lineSpace": 0.06, "dontDrawSpace": 0, "lerpSpeed": 18}],
        "stampSprites": ["s/c", "s/sofa"]})");
}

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
}

TEST(DrawingDataLoader, NamesTheBrokenEntry) {
    struct Case {
        const char* entry;
        ContentJson value;
        const char* field;
        const char* entryPath;
        const char* message;
    };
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
    auto oneBrush = Drawing();
    oneBrush["brushData"].erase(1);
    EXPECT_TRUE(HasProblem(Read(oneBrush), kFile, "brushData", "needs the two brushes"));
    auto undrawnStamp = Drawing();
    undrawnStamp["stampSprites"][1] = "drawing/none";
    EXPECT_TRUE(HasProblem(Read(undrawnStamp), kFile, "stampSprites[1]", "not drawn"));
}

}  // namespace
}  // namespace catnook
