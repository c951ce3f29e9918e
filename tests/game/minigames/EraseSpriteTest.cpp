#include "game/minigames/rub/EraseSprite.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {
namespace {

// A picture of 32 x 24 pixels drawn 0.5 units wide (64 pixels a unit), at
// (1, 1) and twice its size; every pixel opaque but those of `clearColumn`.
class EraseSpriteTest : public ::testing::Test {
public:
    static constexpr int kWidth = 32, kHeight = 24;

    EraseSprite& Picture(int clearColumn = -1) {
        engine::Image base{kWidth, kHeight, std::vector<uint8_t>(kWidth * kHeight * 4, 200)};
        for (int y = 0; y < kHeight && clearColumn >= 0; ++y) base.rgba[(y * kWidth + clearColumn) * 4 + 3] = 0;
        engine::GameObject* object = world.CreateObject("picture");
        object->SetLocalPosition({1, 1});
        object->SetLocalScale(2.0f);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>(sprites.RegisterImage("art", base));
        renderer->SetSizeOverride({0.5f, 0.375f});
        EraseSprite* picture = AddWired<EraseSprite>(*object, [&](EraseSprite& e) {
            e.sprite = renderer;
            e.baseTexture2D = base;
            e.sprites = &sprites;
        });
        visible = picture->Restart();
        return *picture;
    }
    bool Opaque(const EraseSprite& picture, int x, int y) {
        return picture.Texture().rgba[((kHeight - 1 - y) * kWidth + x) * 4 + 3] != 0;
    }

    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    int visible = 0;
};

TEST_F(EraseSpriteTest, TheBrushClearsAClippedDiamondAndCountsEachVisiblePixelOnce) {
    // The brush of size 10 clears |dx| + |dy| < 14 inside the 21 x 21 square:
    // 441 pixels less the 4 x 28 corners beyond the diamond. At a corner of the
    // picture only the quarter inside is left (44 + 49); at the right edge the
    // half (84 + 91); a column already clear takes its 21 off.
    struct Case {
        const char* name;
        int x, y;
        int clearColumn;
        int erased;
    };
    const Case cases[] = {
        {"whole brush in the middle", 16, 12, -1, 329},
        {"bottom-left corner", 0, 0, -1, 93},
        {"right edge", 31, 12, -1, 175},
        {"a clear column under the brush", 16, 12, 16, 308},
        {"wholly outside", -11, 12, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseSprite& picture = Picture(c.clearColumn);
        EXPECT_EQ(visible, kWidth * kHeight - (c.clearColumn >= 0 ? kHeight : 0));
        EXPECT_EQ(picture.EraseOnPixel(c.x, c.y, 10), c.erased);
        EXPECT_EQ(picture.EraseOnPixel(c.x, c.y, 10), 0) << "cleared pixels count once";
        picture.Object().Destroy();
    }
}

TEST_F(EraseSpriteTest, RubbingTheRightEdgeNeverWrapsToTheNextRow) {
    EraseSprite& picture = Picture();
    picture.EraseOnPixel(kWidth - 1, 12, 10);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth - 11; ++x) ASSERT_TRUE(Opaque(picture, x, y)) << x << ", " << y;
    EXPECT_FALSE(Opaque(picture, kWidth - 1, 12));
    EXPECT_FALSE(Opaque(picture, kWidth - 11, 12));
    EXPECT_FALSE(picture.ErasePixel(kWidth, 12)) << "beyond the edge is nothing";
    EXPECT_FALSE(picture.ErasePixel(3, kHeight));
}

TEST_F(EraseSpriteTest, WorldPointsMapToPixelsThroughTheObjectWithHalvesToEven) {
    EraseSprite& picture = Picture();
    // (1, 1) is the centre: pixel (16, 12), counted from the bottom-left.
    EXPECT_EQ(picture.WorldToPixelCoordinates({1, 1}), std::make_pair(16, 12));
    // 10.5 and 11.5 pixels from the left edge: to 10 and to 12.
    EXPECT_EQ(picture.WorldToPixelCoordinates({0.828125f, 1}).first, 10);
    EXPECT_EQ(picture.WorldToPixelCoordinates({0.859375f, 1}).first, 12);
    // The bottom-left corner of the picture as drawn (0.5 units at scale 2).
    EXPECT_EQ(picture.WorldToPixelCoordinates({0.5f, 0.625f}), std::make_pair(0, 0));
    EXPECT_EQ(picture.Erase({1, 1}, 10), 329);
    EXPECT_FALSE(Opaque(picture, 16, 12));
    EXPECT_FALSE(Opaque(picture, 16, 22)) << "ten rows up";
    EXPECT_TRUE(Opaque(picture, 16, 23));
}

TEST_F(EraseSpriteTest, RestartBringsThePictureBackWhole) {
    EraseSprite& picture = Picture(5);
    picture.EraseOnPixel(16, 12, 10);
    EXPECT_EQ(picture.Restart(), kWidth * kHeight - kHeight);
    EXPECT_TRUE(Opaque(picture, 16, 12));
    EXPECT_FALSE(Opaque(picture, 5, 0)) << "what the picture leaves clear stays clear";
}

}  // namespace
}  // namespace catnook
