#include "engine/render/GlyphRunCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// A hidden window's renderer on whatever driver the tests run with.
class GlyphRunCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        fonts_ = std::make_unique<FontSet>(std::vector<std::filesystem::path>{});
        cache_ = std::make_unique<GlyphRunCache>(renderer_, *fonts_);
    }
    void TearDown() override {
        cache_.reset();
        fonts_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<GlyphRunCache> cache_;
};

struct Growth {
    const char* name;
    int from, to, step;
    int wrap;  // at the first size; wraps as wide in the text's units at every size
};

// A text growing or shrinking a pixel a frame (a window popping open or
// closing) is drawn from a few runs, none smaller than asked nor much larger;
// once the size holds, from a run of its own size.
TEST_F(GlyphRunCacheTest, ATextChangingSizeEveryFrameMakesAFewRunsThenOneOfItsSize) {
    const Growth cases[] = {{"growing", 20, 40, 1, 0},
                            {"shrinking", 40, 20, -1, 0},
                            {"growing, wrapped", 20, 40, 1, 60}};
    for (const Growth& g : cases) {
        SCOPED_TRACE(g.name);
        cache_->Trim(1'000'000, 0);
        long frame = 10;
        for (int size = g.from; size != g.to + g.step; size += g.step, ++frame) {
            const int wrap = g.wrap * size / g.from;
            const GlyphRunCache::Run* run = cache_->Get("Catnook menu", "", size, wrap, TextAlign::Center, frame);
            ASSERT_NE(run, nullptr);
            EXPECT_GE(run->pixelSize, size);
            EXPECT_LE(run->pixelSize, size * 1.25f);
        }
        EXPECT_LE(cache_->Size(), 8u) << "a run for nearly every size";
        const GlyphRunCache::Run* rest = cache_->Get("Catnook menu", "", g.to, g.wrap * g.to / g.from, TextAlign::Center, frame);
        ASSERT_NE(rest, nullptr);
        EXPECT_EQ(rest->pixelSize, g.to) << "the size holds: a run of its own";
    }
}

// Texts drawn at a size of their own, new ones included, get runs of exactly that size.
TEST_F(GlyphRunCacheTest, TextsAtTheirOwnSizesGetRunsOfThatSize) {
    for (long frame = 1; frame <= 3; ++frame) {
        EXPECT_EQ(cache_->Get("Shop", "", 21, 0, TextAlign::Center, frame)->pixelSize, 21);
        EXPECT_EQ(cache_->Get("Shop", "", 32, 0, TextAlign::Center, frame)->pixelSize, 32) << "the same words as a title";
        EXPECT_EQ(cache_->Get("Garden " + std::to_string(frame), "", 24, 0, TextAlign::Left, frame)->pixelSize, 24);
    }
    EXPECT_EQ(cache_->Size(), 5u);
}

}  // namespace
}  // namespace engine
