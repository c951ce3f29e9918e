/*
 * Draws small lists through a real SDL renderer on a hidden 64x48 window and reads the frame back
 * to check single pixels. The fixture owns the sprite library, window and renderer; a test
 * registers sprites, fills a DrawList, calls Render and then asks Pixel for colours. Pixel keeps
 * the frame it read, so a test that renders again has to empty image_ before looking. Sample
 * points sit away from edges, where rounding could decide the colour. The last test needs no
 * window and checks PNG files on disk.
 */
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/PngFile.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A small window on whatever driver the tests run with (dummy: software).
class SdlRendererTest : public ::testing::Test {
protected:
    // The ASSERT macros leave SetUp at the first failure, so renderer_ is made only once there is
    // a window.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<SdlRenderer>(window_, sprites_);
    }
    // The renderer goes before the window it was built on. TearDown also runs after a failed
    // SetUp, which is why window_ is tested for null.
    void TearDown() override {
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();  // also frees SDL's per-thread error text, which a failing load leaves behind
    }

    // The pixel at (x, y) of the last frame, as 0xRRGGBBAA.
    uint32_t Pixel(int x, int y) {
        // The frame is read once and reused by later calls. Without image_ = {} after another
        // Render, the checks would see the previous frame.
        if (image_.Empty()) {
            EXPECT_TRUE(renderer_->ReadPixels(image_));
        }
        const uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }

    // Lets tests place rectangles in screen pixels: RectAt(16, 0, 8, 8, c) covers columns 16..23
    // and rows 0..7. The negative y scale and the top pivot belong together; changing one alone
    // would move the rectangle off its place.
    static DrawItem RectAt(float x, float y, float w, float h, Color c) {
        DrawItem item;
        item.kind = DrawItem::Kind::Rect;
        item.transform = Affine::TRS({x, y}, 0, {1, -1});  // local y up to screen y down
        item.size = {w, h};
        item.pivot = {0, 1};  // (x, y) is the top-left corner on screen
        item.color = c;
        return item;
    }

    SpriteLibrary sprites_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    Image image_;
};

TEST_F(SdlRendererTest, DrawsRectsBackToFrontOverTheClearColour) {
    DrawList list;
    list.clearColor = Color::Hex(0x102030);
    list.items.push_back(RectAt(0, 0, 32, 48, Color::Hex(0xFF0000)));
    list.items.push_back(RectAt(16, 0, 8, 8, Color::Hex(0x00FF00)));
    renderer_->Render(list);

    EXPECT_EQ(renderer_->Width(), 64);
    EXPECT_EQ(Pixel(4, 40), 0xFF0000FFu);
    EXPECT_EQ(Pixel(18, 2), 0x00FF00FFu);  // the later item is on top
    EXPECT_EQ(Pixel(50, 40), 0x102030FFu);
}

TEST_F(SdlRendererTest, ClipRectLimitsDrawing) {
    DrawList list;
    list.clearColor = Color::Black();
    DrawItem rect = RectAt(0, 0, 64, 48, Color::White());
    rect.clip = true;
    // The clip covers pixels 10..14 on both axes, so 12 is inside while 9 and 16 lie just outside,
    // although the rectangle itself fills the window.
    rect.clipRect = {10, 10, 5, 5};
    list.items.push_back(rect);
    renderer_->Render(list);
    EXPECT_EQ(Pixel(12, 12), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(9, 12), 0x000000FFu);
    EXPECT_EQ(Pixel(16, 12), 0x000000FFu);
}

TEST_F(SdlRendererTest, RunTimeSpritesAreTintedFlippedAndUpdatedInPlace) {
    // Left half red, right half blue (wide enough for the software rasteriser's precision).
    auto halves = [](uint8_t left[3], uint8_t right[3]) {
        Image image{16, 2, {}};
        // The 32 pixels form two rows of 16, so i % 16 is the column and the first eight columns
        // get the left colour.
        for (int i = 0; i < 32; ++i) {
            const uint8_t* c = i % 16 < 8 ? left : right;
            image.rgba.insert(image.rgba.end(), {c[0], c[1], c[2], 255});
        }
        return image;
    };
    uint8_t red[3] = {255, 0, 0}, blue[3] = {0, 0, 255}, green[3] = {0, 255, 0};
    Image pixels = halves(red, blue);
    const SpriteId id = sprites_.RegisterImage("paint", pixels);
    DrawList list;
    list.clearColor = Color::Black();
    DrawItem sprite;
    sprite.sprite = id;
    // Placed at the window's centre with the window's own size, the sprite fills the frame, and
    // its colour change falls at x = 32.
    sprite.transform = Affine::TRS({32, 24}, 0, {1, -1});
    sprite.size = {64, 48};
    list.items.push_back(sprite);
    renderer_->Render(list);
    EXPECT_EQ(Pixel(4, 24), 0xFF0000FFu);
    EXPECT_EQ(Pixel(60, 24), 0x0000FFFFu);

    list.items[0].flipX = true;
    list.items[0].color = Color{1, 1, 1, 0.5f};
    renderer_->Render(list);
    // Drops the cached frame so that Pixel reads the one just rendered.
    image_ = {};
    const uint32_t left = Pixel(4, 24);
    // Flipped, the left side shows the blue half, and at alpha 0.5 over black it comes to about
    // 128. Blue is bits 8..15 of the packed value and red the top byte, which must be 0.
    EXPECT_NEAR(static_cast<int>((left >> 8) & 0xFF), 128, 2) << std::hex << left;  // half-faded blue
    EXPECT_EQ(left >> 24, 0u);

    // Registering under a name already in use gives back the same id, so the draw list needs no
    // change to show the new pixels. The item is still flipped, which cannot be seen since both
    // halves are green.
    EXPECT_EQ(sprites_.RegisterImage("paint", halves(green, green)), id);
    list.items[0].color = Color::White();
    renderer_->Render(list);
    image_ = {};
    EXPECT_EQ(Pixel(4, 24), 0x00FF00FFu);
}

TEST_F(SdlRendererTest, PaintedSpritesUploadOnlyTheRectangleMarkedChanged) {
    // Drawn one texture pixel to one screen pixel; paint goes on in 4x4 blocks,
    // read at their centres, clear of the software rasteriser's half-pixel rounding.
    auto canvas = std::make_shared<Image>(Image{64, 48, std::vector<uint8_t>(64 * 48 * 4, 0)});
    auto paint = [&](int left, int top, uint8_t r, uint8_t g, uint8_t b) {
        for (int y = top; y < top + 4; ++y)
            for (int x = left; x < left + 4; ++x) {
                uint8_t* p = &canvas->rgba[(static_cast<size_t>(y) * 64 + x) * 4];
                p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
            }
    };
    const SpriteId id = sprites_.RegisterImage("canvas", canvas, {0, 1}, true);
    DrawList list;
    list.clearColor = Color::Black();
    DrawItem sprite;
    sprite.sprite = id;
    sprite.transform = Affine::TRS({0, 0}, 0, {1, -1});
    sprite.size = {64, 48};
    sprite.pivot = {0, 1};
    list.items.push_back(sprite);
    renderer_->Render(list);
    // The canvas is still fully transparent, so the black clear colour shows through.
    EXPECT_EQ(Pixel(10, 10), 0x000000FFu);

    // Two blocks change but only one is reported: the other must not reach the screen yet.
    paint(8, 8, 255, 0, 0);
    paint(40, 28, 0, 255, 0);
    // Only the red block at 8..11 is reported. The green one at 40..43 by 28..31 is in memory too,
    // and its absence on screen proves that no more than the marked rectangle was uploaded.
    sprites_.MarkPixelsChanged(id, {8, 8, 4, 4});
    renderer_->Render(list);
    image_ = {};
    EXPECT_EQ(Pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(Pixel(42, 30), 0x000000FFu);

    // Two versions with no frame between: the renderer falls back to the whole picture.
    paint(20, 20, 0, 0, 255);
    // Neither mark covers the green block, so its appearance below can only come from uploading
    // the whole picture.
    sprites_.MarkPixelsChanged(id, {20, 20, 4, 4});
    sprites_.MarkPixelsChanged(id, {20, 20, 4, 4});
    renderer_->Render(list);
    image_ = {};
    EXPECT_EQ(Pixel(22, 22), 0x0000FFFFu);
    EXPECT_EQ(Pixel(42, 30), 0x00FF00FFu);

    // A rectangle reaching past the edges is cut to the picture.
    paint(60, 44, 255, 255, 255);
    // Of the 100x100 rectangle only columns 60..63 and rows 44..47 lie on the 64x48 canvas, which
    // is just the block painted.
    sprites_.MarkPixelsChanged(id, {60, 44, 100, 100});
    renderer_->Render(list);
    image_ = {};
    EXPECT_EQ(Pixel(62, 46), 0xFFFFFFFFu);
}

TEST_F(SdlRendererTest, SvgSpritesAreRasterisedAtTheirDrawnSize) {
    testing_support::TempFolder dir;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the renderer opens it.
    std::ofstream(dir.path() / "dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#ff8000"/></svg>)";
    SpriteInfo info;
    info.name = "dot";
    info.path = (dir.path() / "dot.svg").string();
    info.size = {10, 10};
    DrawItem sprite;
    sprite.sprite = sprites_.Register(info);
    // Ten local units at scale 4 make 40 pixels, centred on (32, 24).
    sprite.transform = Affine::TRS({32, 24}, 0, {4, -4});
    sprite.size = {10, 10};
    DrawList list;
    list.clearColor = Color::Black();
    list.items.push_back(sprite);
    renderer_->Render(list);
    EXPECT_EQ(Pixel(32, 24), 0xFF8000FFu);
    // The 40-pixel square spans 12..51.
    EXPECT_EQ(Pixel(10, 24), 0x000000FFu);
    EXPECT_EQ(Pixel(13, 24), 0xFF8000FFu);
    EXPECT_EQ(Pixel(50, 24), 0xFF8000FFu);
    EXPECT_EQ(Pixel(53, 24), 0x000000FFu);
}

// Opaque art is drawn without blending; faded, it must blend all the same.
TEST_F(SdlRendererTest, OpaqueArtCoversWhatIsBehindItAndStillFades) {
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="5" height="10" fill="#0000ff"/>)"
        << R"(<rect x="5" width="5" height="10" fill="#00ff00"/></svg>)";
    SpriteInfo info;
    info.name = "tile";
    info.path = (dir.path() / "tile.svg").string();
    info.size = {10, 10};
    DrawItem tile;
    tile.sprite = sprites_.Register(info);
    tile.transform = Affine::TRS({32, 24}, 0, {4, -4});
    tile.size = {10, 10};
    DrawList list;
    // The red background makes blending visible: a tile drawn opaque hides it, a faded one lets it
    // through.
    list.items.push_back(RectAt(0, 0, 64, 48, Color::Hex(0xFF0000)));
    list.items.push_back(tile);
    renderer_->Render(list);
    // The tile spans columns 12..51 with its colours meeting at 32, so 20 falls in the blue half
    // and 44 in the green.
    EXPECT_EQ(Pixel(20, 24), 0x0000FFFFu);
    EXPECT_EQ(Pixel(44, 24), 0x00FF00FFu);

    // Only the item's alpha changes, not the art, so the choice to blend cannot rest on the
    // picture alone.
    list.items[1].color.a = 0.5f;
    renderer_->Render(list);
    image_ = {};
    const uint32_t faded = Pixel(20, 24);
    // Blue at 0.5 over red gives about 128 in both channels. Drawn without blending, red would be
    // 0.
    EXPECT_NEAR(static_cast<int>(faded >> 24), 128, 2);  // half the red behind shows through
    EXPECT_NEAR(static_cast<int>((faded >> 8) & 0xFF), 128, 2);
}

TEST_F(SdlRendererTest, ABrokenSvgNamesItsFile) {
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "broken.svg") << "this is not a drawing";
    SpriteInfo info;
    info.name = "broken";
    info.path = (dir.path() / "broken.svg").string();
    info.size = {10, 10};
    DrawItem sprite;
    // Registering does not read the drawing, so the broken file goes unnoticed until Render needs
    // its pixels.
    sprite.sprite = sprites_.Register(info);
    sprite.size = {10, 10};
    DrawList list;
    list.items.push_back(sprite);
    try {
        renderer_->Render(list);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.svg"), std::string::npos) << e.what();
    }
}

TEST_F(SdlRendererTest, TextIsDrawnAndMeasuredInLocalUnits) {
    const Vec2 small = renderer_->MeasureText("Catnook", "", 10);
    const Vec2 large = renderer_->MeasureText("Catnook", "", 20);
    EXPECT_GT(small.x, 10);
    // Width must grow in proportion to font size. Rounding to whole units would break this: 37.4
    // and 74.8 would become 37 and 75, which is one off from double.
    EXPECT_NEAR(large.x, 2 * small.x, 0.01f);
    EXPECT_GT(renderer_->MeasureText("Catnook!", "", 10).x, small.x);
    // An unknown font name is an error, not a silent switch to another font.
    EXPECT_THROW(renderer_->MeasureText("x", "NoSuchFont", 10), std::runtime_error);

    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.text = "MMMM";
    text.fontSize = 20;
    text.transform = Affine::TRS({32, 24}, 0, {1, -1});
    text.color = Color::White();
    DrawList list;
    list.clearColor = Color::Black();
    list.items.push_back(text);
    renderer_->Render(list);
    Image frame;
    ASSERT_TRUE(renderer_->ReadPixels(frame));
    int lit = 0;
    // The text is white on black, so the red byte alone tells how bright a pixel is. Counting
    // bright pixels avoids depending on exact glyph shapes.
    for (size_t i = 0; i < frame.rgba.size(); i += 4) lit += frame.rgba[i] > 128;
    EXPECT_GT(lit, 40);  // glyph strokes around the centre, not an empty frame
}

TEST_F(SdlRendererTest, RendersIntoAnOffscreenPictureOfAnySize) {
    DrawList list;
    list.clearColor = Color::Hex(0x336699);
    list.items.push_back(RectAt(0, 0, 2, 2, Color::White()));
    Image out;
    // The picture is larger than the 64x48 window, so its size cannot come from the window.
    ASSERT_TRUE(renderer_->RenderToImage(list, 300, 200, out));
    EXPECT_EQ(out.width, 300);
    EXPECT_EQ(out.height, 200);
    EXPECT_EQ(out.rgba[0], 255);
    // This is the last pixel, (299, 199), at byte 59999 * 4 = 239996 of 240000. Its clear colour
    // shows that the far corner was rendered and read back too.
    const size_t far = (static_cast<size_t>(199) * 300 + 299) * 4;
    EXPECT_EQ(out.rgba[far], 0x33);
    EXPECT_EQ(out.rgba[far + 2], 0x99);
}

TEST(PngFile, RoundTripsPixelsAndLeavesNothingBehindOnFailure) {
    testing_support::TempFolder dir;
    // The pixels with alpha 128 and 0 matter most: their colours must come back unchanged, which
    // multiplying by alpha on the way would spoil.
    Image image{2, 2, {1, 2, 3, 255, 4, 5, 6, 128, 7, 8, 9, 0, 10, 11, 12, 255}};
    SavePng(image, dir.path() / "a.png");
    const Image back = LoadPng(dir.path() / "a.png");
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_EQ(ReadPngSize(dir.path() / "a.png"), Vec2(2, 2));

    // Saving does not create the missing folder; it throws and leaves the disk as it was.
    EXPECT_THROW(SavePng(image, dir.path() / "missing/b.png"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
    EXPECT_THROW(LoadPng(dir.path() / "none.png"), std::runtime_error);
    std::ofstream(dir.path() / "text.png") << "not a picture, just some words here";
    EXPECT_THROW(ReadPngSize(dir.path() / "text.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
