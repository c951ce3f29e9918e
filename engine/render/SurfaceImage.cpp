/*
 * Copies pixels row by row between SDL surfaces and tightly packed images, because a surface's
 * rows may be padded. Both directions use RGBA32, whose bytes lie in the order R, G, B, A on any
 * platform, and throw when SDL cannot make the surface.
 */
#include "engine/render/SurfaceImage.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

Image ImageFromSurface(SDL_Surface* surface) {
    // Makes a new surface even when the format already matches, so the caller's is left alone and
    // remains the caller's to free.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) throw std::runtime_error(std::string("cannot convert pixels: ") + SDL_GetError());
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + y * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

SDL_Surface* SurfaceFromImage(const Image& image) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot allocate pixels: ") + SDL_GetError());
    SDL_LockSurface(surface);
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // The image must hold width * height * 4 bytes.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, image.rgba.data() + y * row, row);
    }
    SDL_UnlockSurface(surface);
    return surface;
}

}  // namespace engine
