#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/SceneFixture.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// Texts on a canvas whose every character measures half the font size and
// whose lines are the font size tall.
class TextLayoutTest : public SceneFixture {
protected:
    TextLayoutTest() {
        world.Canvas().SetTextMeasure([](std::string_view text, const std::string&, float fontSize) {
            return Vec2{0.5f * fontSize * static_cast<float>(utf8::CountCharacters(text)), fontSize};
        });
    }
    ui::Text& AddText(const std::string& text, Vec2 box, float fontSize, bool wrap = false) {
        GameObject* o = world.CreateUiObject("txt");
        o->Rect()->SetSize(box);
        auto* t = o->AddComponent<ui::Text>(text);
        t->SetFontSize(fontSize);
        t->SetWrap(wrap);
        return *t;
    }
    const DrawItem& Drawn() {
        list = {};
        world.BuildDrawList(list, 1280, 720);
        EXPECT_EQ(list.items.size(), 1u);
        return list.items.back();
    }
    DrawList list;
};

TEST_F(TextLayoutTest, TheCanvasTextScaleSetsTheDrawnSizeAndTheLines) {
    // "Buy the sofa" is 12 characters: 120 wide at 20, 180 at 30.
    ui::Text& text = AddText("Buy the sofa", {150, 70}, 20);
    EXPECT_EQ(text.Layout().lines, (std::vector<std::string>{"Buy the sofa"}));
    EXPECT_FLOAT_EQ(Drawn().fontSize, 20);

    world.Canvas().SetTextScale(1.5f);
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), 30);
    EXPECT_FLOAT_EQ(text.FontSize(), 20) << "the authored size stays";
    // Too wide for one line, and the box has room for two: it breaks.
    EXPECT_EQ(text.Layout().lines, (std::vector<std::string>{"Buy the", "sofa"}));
    EXPECT_TRUE(VecNear(text.Layout().size, {105, 60}));
    const DrawItem& item = Drawn();
    EXPECT_EQ(item.text, "Buy the\nsofa");
    EXPECT_FLOAT_EQ(item.fontSize, 30);
    EXPECT_FALSE(item.wrap) << "the lines are broken here, not by the renderer";

    world.Canvas().SetTextScale(0);  // refused
    EXPECT_FLOAT_EQ(world.Canvas().TextScale(), 1.5f);
    world.Canvas().SetTextScale(1);
    EXPECT_EQ(Drawn().text, "Buy the sofa");
}

TEST_F(TextLayoutTest, ALongLineBreaksWhenAskedOrWhenTheBoxHoldsMoreLines) {
    struct Case {
        const char* name;
        Vec2 box;
        bool wrap;
        std::vector<std::string> lines;
    };
    // At 20 "Not enough hearts" is 170 wide, "Not enough" 100.
    const Case cases[] = {
        {"fits", {200, 30}, false, {"Not enough hearts"}},
        {"fits though it may wrap", {200, 30}, true, {"Not enough hearts"}},
        {"too narrow, room for one line only", {120, 30}, false, {"Not enough hearts"}},
        {"too narrow, wraps", {120, 30}, true, {"Not enough", "hearts"}},
        {"too narrow, room for two lines", {120, 40}, false, {"Not enough", "hearts"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Text& text = AddText("Not enough hearts", c.box, 20, c.wrap);
        EXPECT_EQ(text.Layout().lines, c.lines);
        world.Destroy(&text.Object());
        Step();
    }
}

TEST_F(TextLayoutTest, TheExtentIsPlacedAsDrawnAndShowsWhereTheTextDoesNotFit) {
    // Centred in a 200x40 box with a centre pivot: the box spans -100..100, -20..20.
    ui::Text& text = AddText("Heart", {200, 40}, 20);  // 50 wide, 20 tall
    const Rect centred = text.LocalExtent();
    EXPECT_FLOAT_EQ(centred.x, -25);
    EXPECT_FLOAT_EQ(centred.y, -10);
    EXPECT_FLOAT_EQ(centred.w, 50);
    EXPECT_FLOAT_EQ(centred.h, 20);
    text.SetAlign(TextAlign::Left);
    EXPECT_FLOAT_EQ(text.LocalExtent().x, -100);
    text.SetAlign(TextAlign::Right);
    EXPECT_FLOAT_EQ(text.LocalExtent().x, 50);

    // Twice as large in a box too short for it: the extent leaves the box.
    world.Canvas().SetTextScale(2.5f);
    const Rect large = text.LocalExtent();
    EXPECT_FLOAT_EQ(large.h, 50);
    EXPECT_LT(large.y, -20);
    text.SetText("");
    EXPECT_FLOAT_EQ(text.LocalExtent().w, 0);
}

}  // namespace
}  // namespace engine::test
