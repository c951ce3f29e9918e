#include "engine/render/SvgRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/SurfaceImage.h"
#include "engine/render/SvgSize.h"

namespace engine {
namespace {

// Drawings this large are rasterised in horizontal bands, on a thread each:
// a full-screen background would otherwise hold a frame up on one core.
constexpr long kBandAbovePixels = 300'000;
constexpr int kMinBandRows = 48;

SDL_Surface* Rasterise(std::string_view text, int width, int height) {
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(memory, width, height);
    SDL_RWclose(memory);
    return surface;
}

// SDL_image sizes a raster to the drawing's shape inside the size asked for;
// bands are made only where that shape is the size asked for.
bool FitsExactly(const SvgView& view, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const float scale = std::min(width / view.width, height / view.height);
    return std::ceil(view.width * scale) == width && std::ceil(view.height * scale) == height;
}

// The same pixels as one raster, within a step of rounding: each band shows
// its rows' part of the view at the scale the whole would have.
SDL_Surface* RasteriseInBands(std::string_view text, const SvgView& view, int width, int height, int bands) {
    const float scale = std::min(width / view.width, height / view.height);
    const int rows = (height + bands - 1) / bands;
    std::vector<SDL_Surface*> parts(bands, nullptr);
    std::vector<std::thread> threads;
    for (int k = 0; k < bands; ++k) {
        threads.emplace_back([&, k] {
            const int first = k * rows, count = std::min(rows, height - first);
            if (count <= 0) return;
            const SvgView band{view.x, view.y + first / scale, view.width, count / scale};
            parts[k] = Rasterise(WithSvgView(text, band), width, count);
        });
    }
    for (std::thread& t : threads) t.join();
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    bool complete = whole != nullptr;
    for (int k = 0; k < bands; ++k) {
        SDL_Surface* part = parts[k];
        if (!part) {
            complete = complete && k * rows >= height;
            continue;
        }
        if (whole && part->format->format == whole->format->format && part->w == width) {
            // A band may come out a row taller by rounding; the next band has that row.
            const int count = std::min(part->h, height - k * rows);
            for (int y = 0; y < count; ++y)
                std::memcpy(static_cast<Uint8*>(whole->pixels) + (k * rows + y) * whole->pitch,
                            static_cast<const Uint8*>(part->pixels) + y * part->pitch, static_cast<size_t>(width) * 4);
        } else {
            complete = false;
        }
        SDL_FreeSurface(part);
    }
    if (!complete && whole) {
        SDL_FreeSurface(whole);
        return nullptr;
    }
    return whole;
}

}  // namespace

SDL_Surface* RasteriseSvgSurface(const std::filesystem::path& path, int width, int height) {
    size_t length = 0;
    void* data = SDL_LoadFile(path.c_str(), &length);
    if (!data) throw std::runtime_error("cannot read SVG " + path.string() + ": " + SDL_GetError());
    const std::string text(static_cast<const char*>(data), length);
    SDL_free(data);
    SvgView view;
    try {
        // Our own check first: it says what is wrong, and SDL_image leaks a little on drawings it rejects.
        view = ParseSvgView(text);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("broken SVG " + path.string() + ": " + e.what());
    }
    const int bands = std::min(static_cast<int>(std::thread::hardware_concurrency()), height / kMinBandRows);
    SDL_Surface* surface = static_cast<long>(width) * height >= kBandAbovePixels && bands > 1 &&
                                   FitsExactly(view, width, height)
                               ? RasteriseInBands(text, view, width, height, bands)
                               : Rasterise(text, width, height);
    if (!surface) throw std::runtime_error("broken SVG " + path.string() + ": " + IMG_GetError());
    return surface;
}

Image RasteriseSvg(const std::filesystem::path& path, int width, int height) {
    SDL_Surface* surface = RasteriseSvgSurface(path, width, height);
    Image image = ImageFromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
