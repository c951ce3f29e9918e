/*
 * Feeds JSON built in memory to the reader of the star figures and checks both the figures it
 * returns and the problems it reports. The broken cases start from a valid set of eighteen
 * triangles, spoil one line or drop one figure, and expect the exact path and message. The last
 * test leaves the reader aside and measures the shipped figures, to see that each can be drawn
 * with a finger.
 */
#include "game/minigames/stars/ShapeDataLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/content/ContentTestSupport.h"
#include "game/scene/GameSceneTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

constexpr const char* kFile = "minigames/shapes.json";

// Eighteen triangles.
ContentJson Shapes() {
    // Eighteen is the fewest the reader accepts, so dropping one is enough to break the set. The
    // lines of each triangle run 0-1, 1-2 and 2-0.
    ContentJson shapes = ContentJson::array();
    for (int k = 0; k < 18; ++k)
        shapes.push_back({{"v", {{{"vName", "0"}, {"pos", {0, 2}}}, {{"vName", "1"}, {"pos", {-2, -1}}}, {{"vName", "2"}, {"pos", {2, -1}}}}},
                          {"e", {{{"startV", 0}, {"endV", 1}}, {{"startV", 1}, {"endV", 2}}, {{"startV", 2}, {"endV", 0}}}}});
    return {{"shapes", shapes}};
}

// Drops the figures and hands back only the problems, for the cases where the data is broken.
std::vector<ContentProblem> Read(const ContentJson& json) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, json, refs);
    ReadShapeData(reader);
    return reader.Problems();
}

TEST(ShapeDataLoader, ReadsTheFiguresStarsAndLines) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, Shapes(), refs);
    const ShapeData data = ReadShapeData(reader);
    ASSERT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());
    ASSERT_EQ(data.shapes.size(), 18u);
    // The last figure is looked at, which shows that reading went through to the end.
    const Shape& shape = data.shapes[17];
    ASSERT_EQ(shape.v.size(), 3u);
    EXPECT_EQ(shape.v[1].vName, "1");
    EXPECT_EQ(shape.v[1].pos, engine::Vec2(-2, -1));
    ASSERT_EQ(shape.e.size(), 3u);
    // The line is stored as 2 to 0, so this asks for it the wrong way round and the next check
    // asks for it as written.
    EXPECT_TRUE(shape.e[2].Joins(0, 2));
    EXPECT_TRUE(shape.e[2].Joins(2, 0)) << "either way round";
    EXPECT_FALSE(shape.e[2].Joins(1, 2));
}

TEST(ShapeDataLoader, NamesTheBrokenLineOrTooFewFigures) {
    struct Case {
        const char* name;
        int startV;
        int endV;
        const char* entryPath;
        const char* message;
    };
    const Case cases[] = {
        {"to a star it lacks", 2, 3, "shapes[4].e[1].endV", "no star 3 in a figure of 3"},
        {"to itself", 1, 1, "shapes[4].e[1]", "a line from star 1 to itself"},
        {"the same line again, turned", 1, 0, "shapes[4].e[1]", "the line 1-0 twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto json = Shapes();
        json["shapes"][4]["e"][1] = {{"startV", c.startV}, {"endV", c.endV}};
        EXPECT_TRUE(HasProblem(Read(json), kFile, c.entryPath, c.message)) << testing::Describe(Read(json));
    }
    auto seventeen = Shapes();
    seventeen["shapes"].erase(17);
    EXPECT_TRUE(HasProblem(Read(seventeen), kFile, "shapes", "needs at least 18 figures"));
}

// A finger dragged along a line must not meet a third star on the way, and
// two stars must not touch.
TEST(ShapeDataLoader, TheShippedFiguresKeepTheirStarsApartAndOffTheirLines) {
    const ShapeData& data = testing_support::GameSceneHarness::Content().content.shapeData;
    ASSERT_GE(data.shapes.size(), 18u);
    // Each star needs this much room, so two stars must be more than 1 apart, while a line needs
    // to clear a star by only 0.5.
    const float reach = 0.5f;  // a star's collider and a little
    for (size_t k = 0; k < data.shapes.size(); ++k) {
        const Shape& shape = data.shapes[k];
        for (size_t i = 0; i < shape.v.size(); ++i)
            for (size_t j = i + 1; j < shape.v.size(); ++j)
                EXPECT_GT((shape.v[i].pos - shape.v[j].pos).Length(), 2 * reach) << "figure " << k << " stars " << i << ", " << j;
        for (const Shape::Edge& e : shape.e) {
            const engine::Vec2 a = shape.v[static_cast<size_t>(e.startV)].pos, b = shape.v[static_cast<size_t>(e.endV)].pos;
            for (size_t i = 0; i < shape.v.size(); ++i) {
                // The stars at the line's own ends lie at distance 0 from it and would always
                // fail.
                if (static_cast<int>(i) == e.startV || static_cast<int>(i) == e.endV) continue;
                const engine::Vec2 d = b - a, p = shape.v[i].pos - a;
                // The share of the way along the line at which it passes nearest to the star. For
                // a line from (0, 0) to (4, 0) and a star at (1, 2) it is 4 / 16 = 0.25, so the
                // nearest point is (1, 0), 2 away. The clamp makes a star beyond an end be
                // measured to that end.
                const float t = std::clamp((p.x * d.x + p.y * d.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
                EXPECT_GT((p - d * t).Length(), reach) << "figure " << k << ": line " << e.startV << "-" << e.endV
                                                       << " over star " << i;
            }
        }
    }
}

}  // namespace
}  // namespace catnook
