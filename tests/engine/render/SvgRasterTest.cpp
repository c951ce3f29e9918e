/*
 * Compares RasteriseSvg with a single SDL_image raster of the same file at the same size. The
 * drawing is chosen to expose seams: a gradient over the full height, a thick outline and a
 * half-clear circle whose edges would show a band placed slightly off.
 */
#include "engine/render/SvgRaster.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/SurfaceImage.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A large drawing goes in bands, one thread each: it must come out as one raster would.
TEST(SvgRaster, ALargeDrawingInBandsMatchesOneRasterOfIt) {
    testing_support::TempFolder dir;
    const auto path = dir.path() / "hill.svg";
    // The viewBox starts at (-20, 10), so bands that took the origin to be (0, 0) would be
    // shifted.
    std::ofstream(path) << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="450" viewBox="-20 10 800 450">)svg"
                        << R"svg(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8ab"/>)svg"
                        << R"svg(<stop offset="1" stop-color="#fed"/></linearGradient></defs>)svg"
                        << R"svg(<rect x="-20" y="10" width="800" height="450" fill="url(#sky)"/>)svg"
                        << R"svg(<ellipse cx="380" cy="400" rx="500" ry="180" fill="#7a5" stroke="#352" stroke-width="7"/>)svg"
                        << R"svg(<circle cx="600" cy="90" r="47.3" fill="#fc3" opacity="0.8"/></svg>)svg";
    // The first size keeps the drawing's 16:9 proportions and the second does not.
    for (const auto& [w, h] : {std::pair{1200, 675}, std::pair{1000, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Image banded = RasteriseSvg(path, w, h);
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        SDL_Surface* whole = IMG_LoadSizedSVG_RW(file, w, h);
        // The loader leaves the stream open, so it is closed here, even when loading failed.
        SDL_RWclose(file);
        ASSERT_NE(whole, nullptr);
        const Image one = ImageFromSurface(whole);
        SDL_FreeSurface(whole);
        // The sizes must agree first, as the loop indexes both buffers by the length of one.
        ASSERT_EQ(banded.width, one.width);
        ASSERT_EQ(banded.height, one.height);
        int worst = 0;
        // Bytes are promoted to int before subtracting, so a negative difference survives for abs.
        for (size_t i = 0; i < one.rgba.size(); ++i) worst = std::max(worst, std::abs(banded.rgba[i] - one.rgba[i]));
        EXPECT_LE(worst, 2);
    }
}

}  // namespace
}  // namespace engine
