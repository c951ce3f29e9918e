/*
 * Round-trips pictures through PNG bytes in memory, then feeds the decoder damaged input. The
 * second argument of DecodePng is a label for the picture, which has to appear in the error text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/PngFile.h"

namespace engine {
namespace {

// The channels follow different patterns, so swapped axes or channels cannot pass; at 64 pixels x
// * 7 wraps past 255, which is harmless here.
Image Gradient(int w, int h) {
    Image image{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.rgba.insert(image.rgba.end(), {uint8_t(x * 7), uint8_t(y * 11), uint8_t(x ^ y), uint8_t(255 - x)});
    return image;
}

TEST(PngBytesTest, EncodeThenDecodeGivesThePixelsBack) {
    const Image image = Gradient(37, 21);
    const std::string bytes = EncodePng(image);
    ASSERT_GT(bytes.size(), 8u);
    // A PNG opens with an eight-byte signature whose bytes 1 to 3 spell the format's name.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    const Image back = DecodePng(bytes, "board");
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_THROW(EncodePng(Image{}), std::runtime_error);
}

TEST(PngBytesTest, BytesThatAreNoWholePngThrowNamingThePicture) {
    const std::string whole = EncodePng(Gradient(64, 64));
    // Eight bytes are the signature alone, and 40 end shortly after the 25-byte header chunk.
    const std::string cases[] = {
        "",
        "hello, this is not a picture",
        whole.substr(0, 8),
        whole.substr(0, 40),
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 20),  // the end chunk and the last of the pixels gone
    };
    for (const std::string& bytes : cases) {
        try {
            DecodePng(bytes, "board.png");
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("board.png"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
