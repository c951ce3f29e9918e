/*
 * Checks the pixel helpers by building tiny RGBA images in memory and comparing bytes after each
 * call. Blending is tested in two halves: 1x1 images pin the colour arithmetic, and a 3x3 block
 * slid over a 6x4 image pins the clipping and the rectangle BlendOver returns. The scaling tests
 * use pictures whose pixels all differ, so a wrong source pixel shows up as a wrong colour. The
 * tests share no state; each makes its own images.
 */
#include "engine/render/ImageBlend.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

Image Filled(int w, int h, std::array<uint8_t, 4> c) {
    Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), c.begin(), c.end());
    return image;
}

// Pixels lie row by row, four bytes each, so (2, 1) in a 6-wide image starts at byte (1 * 6 + 2) *
// 4 = 32. The caller must stay inside the image, as nothing here checks bounds.
std::array<uint8_t, 4> At(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(ImageBlendTest, BlendOverMixesStraightAlpha) {
    struct Case {
        const char* name;
        std::array<uint8_t, 4> below, src;
        Color tint;
        std::array<uint8_t, 4> expected;
    };
    // Alpha is straight: half paint on a clear pixel stays 255 red with alpha 128, not a darkened
    // 128 red. Over opaque blue, a tint alpha of 0.5 weighs the source 128/255, which gives red
    // 128 and leaves blue 127.
    const Case cases[] = {
        {"opaque replaces", {10, 20, 30, 255}, {200, 100, 50, 255}, Color::White(), {200, 100, 50, 255}},
        {"tint multiplies a white dab", {0, 0, 0, 0}, {255, 255, 255, 255}, Color::Hex(0x336699), {0x33, 0x66, 0x99, 255}},
        {"half paint on clear keeps its colour", {0, 0, 0, 0}, {255, 0, 0, 128}, Color::White(), {255, 0, 0, 128}},
        {"half paint over opaque mixes", {0, 0, 255, 255}, {255, 0, 0, 255}, Color{1, 1, 1, 0.5f}, {128, 0, 127, 255}},
        {"clear source leaves it", {1, 2, 3, 4}, {255, 255, 255, 0}, Color::White(), {1, 2, 3, 4}},
        {"tint alpha zero leaves it", {1, 2, 3, 4}, {255, 255, 255, 255}, Color{1, 1, 1, 0}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Image dst = Filled(1, 1, c.below);
        BlendOver(dst, Filled(1, 1, c.src), 0, 0, c.tint);
        EXPECT_EQ(At(dst, 0, 0), c.expected) << c.name;
    }
}

TEST(ImageBlendTest, BlendOverCutsAtTheEdgesAndSaysWhatItTouched) {
    struct Case {
        const char* name;
        int left, top;
        PixelRect touched;
    };
    // The 3x3 source at (-2, -1) covers columns -2..0 and rows -1..1, so one column and two rows
    // land in the image: {0, 0, 1, 2}. With no overlap the result must equal a default PixelRect.
    const Case cases[] = {
        {"inside", 1, 1, {1, 1, 3, 3}},
        {"over the top-left corner", -2, -1, {0, 0, 1, 2}},
        {"over the bottom-right corner", 4, 3, {4, 3, 2, 1}},
        {"wholly left", -3, 0, {}},
        {"wholly below", 0, 4, {}},
    };
    for (const Case& c : cases) {
        Image dst = Filled(6, 4, {0, 0, 0, 0});
        const PixelRect touched = BlendOver(dst, Filled(3, 3, {9, 9, 9, 255}), c.left, c.top, Color::White());
        EXPECT_EQ(touched, c.touched) << c.name;
        int painted = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool inside = x >= c.touched.x && x < c.touched.x + c.touched.w && y >= c.touched.y &&
                                    y < c.touched.y + c.touched.h;
                EXPECT_EQ(At(dst, x, y)[3], inside ? 255 : 0) << c.name << " at " << x << "," << y;
                painted += inside;
            }
        // The count comes from the expected rectangle, so this also proves that the table's
        // rectangle lies wholly within the 6x4 image.
        EXPECT_EQ(painted, c.touched.w * c.touched.h) << c.name;
    }
}

TEST(ImageBlendTest, UnionRectIgnoresEmptyOnes) {
    // An empty rectangle must not count as a point at the origin, or the union would stretch to
    // (0, 0).
    EXPECT_EQ(UnionRect({}, {2, 3, 4, 5}), (PixelRect{2, 3, 4, 5}));
    EXPECT_EQ(UnionRect({2, 3, 4, 5}, {}), (PixelRect{2, 3, 4, 5}));
    // The right edge is 5 + 1 = 6 and the bottom edge 1 + 4 = 5, so the gap between the two is
    // covered as well.
    EXPECT_EQ(UnionRect({0, 0, 2, 2}, {5, 1, 1, 4}), (PixelRect{0, 0, 6, 5}));
}

TEST(ImageBlendTest, ScaleNearestPicksTheCoveringPixelAndClearEmpties) {
    Image src{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    // Doubling the width makes columns 0 and 1 red and columns 2 and 3 blue, so the checks sit on
    // either side of the colour change.
    const Image big = ScaleNearest(src, 4, 2);
    EXPECT_EQ(At(big, 1, 1), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(At(big, 2, 0), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_THROW(ScaleNearest(src, 0, 2), std::invalid_argument);

    Image dst = big;
    ClearImage(dst);
    EXPECT_EQ(dst.rgba, std::vector<uint8_t>(4 * 2 * 4, 0));
}

TEST(ImageBlendTest, ScaleCentredKeepsProportionsAndPadsOrCutsAroundTheCentre) {
    // A 2x2 picture of four colours.
    const Image src{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    const std::array<uint8_t, 4> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
        white{255, 255, 255, 255}, clear{0, 0, 0, 0};

    // Twice the size on a wider image: squares stay squares, the sides are clear.
    const Image wide = ScaleCentred(src, 8, 4, 2.0f);
    EXPECT_EQ(At(wide, 0, 0), clear);
    EXPECT_EQ(At(wide, 1, 3), clear);
    EXPECT_EQ(At(wide, 2, 0), red);
    EXPECT_EQ(At(wide, 3, 1), red);
    EXPECT_EQ(At(wide, 4, 1), green);
    EXPECT_EQ(At(wide, 2, 2), blue);
    EXPECT_EQ(At(wide, 5, 3), white);
    EXPECT_EQ(At(wide, 6, 2), clear);
    EXPECT_EQ(At(wide, 7, 0), clear);

    // Smaller than the picture: the centre is kept, the edges are cut off.
    const Image cut = ScaleCentred(Image{4, 1, {1, 0, 0, 255, 2, 0, 0, 255, 3, 0, 0, 255, 4, 0, 0, 255}}, 2, 1, 1.0f);
    EXPECT_EQ(At(cut, 0, 0)[0], 2);
    EXPECT_EQ(At(cut, 1, 0)[0], 3);

    EXPECT_THROW(ScaleCentred(src, 4, 4, 0.0f), std::invalid_argument);
    EXPECT_THROW(ScaleCentred(src, 0, 4, 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
