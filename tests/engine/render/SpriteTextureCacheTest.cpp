/*
 * Checks when the texture cache rasterises a drawing again and when it keeps the texture it has.
 * Each test writes small SVGs, registers them and asks the cache for a texture at a given scale;
 * the texture's size tells at what scale it was made. Deleting the files afterwards shows which
 * textures already existed. The cache works on the fixture's software renderer and sprite library.
 */
#include "engine/render/SpriteTextureCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class SpriteTextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        cache_ = std::make_unique<SpriteTextureCache>(renderer_, sprites_);
    }
    // The order matters: the cache goes first, while the renderer that its textures belong to
    // still exists, then the renderer, then its window.
    void TearDown() override {
        cache_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // Wraps the body in a 10x10 drawing, so a texture's width is ten times the scale it was made
    // at. The name serves as both file name and sprite name, so each drawing in a test needs its
    // own.
    SpriteId Svg(const char* name, const std::string& body) {
        const auto path = dir_.path() / (std::string(name) + ".svg");
        std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)" << body << "</svg>";
        SpriteInfo info;
        info.name = name;
        info.path = path.string();
        info.size = {10, 10};
        return sprites_.Register(info);
    }

    static std::pair<int, int> SizeOf(SDL_Texture* texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        return {w, h};
    }

    testing_support::TempFolder dir_;
    SpriteLibrary sprites_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteTextureCache> cache_;
};

TEST_F(SpriteTextureCacheTest, ArtDrawnLargerIsRasterisedLargerUnlessItIsOneFlatColour) {
    const SpriteId tint = Svg("tint", R"(<rect width="10" height="10" fill="#303457" opacity="0.5"/>)");
    const SpriteId halves =
        Svg("halves", R"(<rect width="5" height="10" fill="#ff0000"/><rect x="5" width="5" height="10" fill="#0000ff"/>)");

    SDL_Texture* flat = cache_->Get(tint, 8.0f);
    EXPECT_EQ(SizeOf(flat), (std::pair{10, 10}));
    // The same pointer comes back, so callers may stretch the one small texture. Flat counts even
    // when the colour is half transparent, as here.
    EXPECT_EQ(cache_->Get(tint, 64.0f), flat);  // never again, however large

    EXPECT_EQ(SizeOf(cache_->Get(halves, 1.0f)), (std::pair{10, 10}));
    EXPECT_EQ(SizeOf(cache_->Get(halves, 1.1f)), (std::pair{10, 10}));  // a pop's overshoot
    // 10 * √2 is 14.14, hence 14 pixels. Sizes go up in steps, so a sprite that grows smoothly is
    // not rasterised anew each frame.
    EXPECT_EQ(SizeOf(cache_->Get(halves, 1.2f)), (std::pair{14, 14}));  // the next step of √2
    EXPECT_EQ(SizeOf(cache_->Get(halves, 8.0f)), (std::pair{80, 80}));
    // Drawn larger from the start: rasterised at its size at once.
    const SpriteId halvesAgain =
        Svg("halves2", R"(<rect width="5" height="10" fill="#ff0000"/><rect x="5" width="5" height="10" fill="#0000ff"/>)");
    EXPECT_EQ(SizeOf(cache_->Get(halvesAgain, 8.0f)), (std::pair{80, 80}));

    // In a tiny window a raster at the window's scale is a pixel, flat
    // whatever the drawing: that must not pass for one flat colour.
    cache_->SetWindowScale(0.05f);
    EXPECT_EQ(SizeOf(cache_->Get(halves, 8.0f)), (std::pair{80, 80}));
}

TEST_F(SpriteTextureCacheTest, PrepareRasterisesAFramesNewArtAheadAndStillNamesABrokenFile) {
    std::vector<SpriteId> ids;
    for (int i = 0; i < 6; ++i) {
        const std::string fill = i % 2 ? "#ff0000" : "#00ff00";
        ids.push_back(Svg(("art" + std::to_string(i)).c_str(),
                          R"(<circle cx="5" cy="5" r="4" fill=")" + fill + R"("/>)"));
    }
    std::vector<std::pair<SpriteId, float>> drawn;
    for (SpriteId id : ids) drawn.emplace_back(id, 1.0f);
    // The same sprite is listed at 1.0 and 4.0, and the larger scale must win, as the 40x40 check
    // below shows.
    drawn.emplace_back(ids[2], 4.0f);  // drawn twice, once larger
    cache_->Prepare(drawn);

    // The drawings are gone from disk: only what Prepare made can be drawn now.
    std::filesystem::remove_all(dir_.path());
    // The folder is made again because the second half of the test writes new drawings into it.
    std::filesystem::create_directories(dir_.path());
    for (SpriteId id : ids) EXPECT_NE(cache_->Get(id, id == ids[2] ? 4.0f : 1.0f), nullptr);
    EXPECT_EQ(SizeOf(cache_->Get(ids[2], 4.0f)), (std::pair{40, 40}));
    // A circle on a clear ground is not one flat colour, so scale 8 calls for a new raster, and
    // the file for it is gone.
    EXPECT_THROW(cache_->Get(ids[0], 8.0f), std::runtime_error);  // larger needs the file again

    const SpriteId fine = Svg("fine", R"(<circle cx="5" cy="5" r="4" fill="#0000ff"/>)");
    const SpriteId broken = Svg("broken", "");
    // Overwrites the valid file that Svg has just written, leaving the sprite registered with a
    // drawing that cannot be read.
    std::ofstream(dir_.path() / "broken.svg") << "not a drawing";
    try {
        cache_->Prepare({{fine, 1.0f}, {broken, 1.0f}});
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.svg"), std::string::npos) << e.what();
    }
    // With the file removed, the texture can only come from the Prepare call that threw. One
    // broken drawing must not cost the others their work.
    std::filesystem::remove(dir_.path() / "fine.svg");
    EXPECT_NE(cache_->Get(fine, 1.0f), nullptr);  // made all the same
}

}  // namespace
}  // namespace engine
