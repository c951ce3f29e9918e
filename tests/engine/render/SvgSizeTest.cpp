/*
 * Tests the reading and rewriting of an SVG's root element as plain text. ParseSvgSize takes the
 * size from the viewBox, or failing that from width and height, and throws when neither gives a
 * usable area. WithSvgView returns the same drawing with another view, and the test parses that
 * result again to check it.
 */
#include "engine/render/SvgSize.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

struct SizeCase {
    const char* svg;
    Vec2 size;
};

TEST(SvgSize, ReadsTheRootElementsSize) {
    // These also cover the forms a root may take: commas or spaces between numbers, either kind of
    // quote, line breaks between attributes, a px unit, a self-closed tag, and a declaration and
    // comment ahead of it.
    const SizeCase cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120"></svg>)", {200, 120}},
        {R"(<?xml version="1.0"?><!-- a cat --><svg viewBox="-10,-10 40.5 20"/>)", {40.5f, 20}},
        {"<svg\n  width='64px'\n  height=\"32\">\n<rect/></svg>", {64, 32}},
        // viewBox wins over width/height; attributes whose names merely end in "width" are ignored
        {R"(<svg stroke-width="9" width="10" height="10" viewBox="0 0 300 100"></svg>)", {300, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg);
        EXPECT_EQ(ParseSvgSize(c.svg), c.size);
    }
}

TEST(SvgSize, RejectsWhatCannotBeSized) {
    // Each of these must throw instead of giving a zero or guessed size. The third has a valid
    // viewBox, but its element name merely begins with svg.
    const char* cases[] = {
        "",
        "not an svg at all",
        "<svgfoo viewBox=\"0 0 1 1\"></svgfoo>",
        R"(<svg viewBox="0 0 200 120">)",                       // cut short
        R"(<svg viewBox="0 0 200"></svg>)",                      // three numbers
        R"(<svg viewBox="0 0 0 120"></svg>)",                    // no area
        R"(<svg viewBox="0 0 a b"></svg>)",
        R"(<svg width="10cm" height="3cm"></svg>)",              // not pixels
        R"(<svg></svg>)",
    };
    for (const char* svg : cases) {
        SCOPED_TRACE(svg);
        EXPECT_THROW(ParseSvgSize(svg), std::runtime_error);
    }
}

TEST(SvgSize, AnotherViewKeepsTheRestOfTheRootAndTheDrawing) {
    struct Case {
        const char* svg;
        const char* keeps;  // of the root, besides the view
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120"><rect/></svg>)",
         R"(xmlns="http://www.w3.org/2000/svg")"},
        {"<?xml version=\"1.0\"?>\n<svg\n  stroke-width='9' width='64px' height=\"32\" preserveAspectRatio=\"xMinYMin\"><rect/></svg>",
         "stroke-width='9'"},
        {R"(<svg viewBox="-10,-10 40.5 20" fill="red"/>)", R"(fill="red")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        // The new view is 30 by 2.25 at (5, 7.5), unlike any view in the table, so a leftover old
        // value would be noticed. The fractions check that numbers are not cut to integers.
        const std::string band = WithSvgView(c.svg, {5, 7.5f, 30, 2.25f});
        const SvgView view = ParseSvgView(band);
        EXPECT_EQ(view.x, 5);
        EXPECT_EQ(view.y, 7.5f);
        EXPECT_EQ(ParseSvgSize(band), (Vec2{30, 2.25f}));
        EXPECT_NE(band.find(c.keeps), std::string::npos) << band;
        // An old alignment rule must go too, since it would affect how the new view is fitted into
        // its raster.
        EXPECT_EQ(band.find("preserveAspectRatio=\"xMinYMin\""), std::string::npos) << band;
        // One of each: the old placing is gone, not just outvoted.
        auto count = [&](std::string_view what) {
            int n = 0;
            for (size_t at = band.find(what); at != std::string::npos; at = band.find(what, at + 1)) ++n;
            return n;
        };
        // The leading space keeps stroke-width from being counted as a width.
        EXPECT_EQ(count(" width="), 1) << band;
        EXPECT_EQ(count(" height="), 1) << band;
        EXPECT_EQ(count("viewBox="), 1) << band;
        const std::string_view original(c.svg);
        // The search for '>' starts at the root, because an XML declaration before it has a '>' of
        // its own. What follows must appear in the result byte for byte.
        const std::string_view rest = original.substr(original.find('>', original.find("<svg")));
        EXPECT_NE(band.find(rest), std::string::npos) << "the drawing after the root is kept";
    }
}

TEST(SvgSize, FileErrorsNameTheFile) {
    try {
        ReadSvgSize("/nonexistent/cat.svg");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // The path must be in the message, since a caller loading many drawings could not
        // otherwise tell which one failed.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/cat.svg"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
