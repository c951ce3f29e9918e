#include "engine/render/SvgRaster.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/SurfaceImage.h"
#include "engine/render/SvgSize.h"

namespace engine {

SDL_Surface* RasteriseSvgSurface(const std::filesystem::path& path, int width, int height) {
    size_t length = 0;
    void* text = SDL_LoadFile(path.c_str(), &length);
    if (!text) throw std::runtime_error("cannot read SVG " + path.string() + ": " + SDL_GetError());
    try {
        // Our own check first: it says what is wrong, and SDL_image leaks a little on drawings it rejects.
        ParseSvgSize(std::string_view(static_cast<const char*>(text), length));
    } catch (const std::runtime_error& e) {
        SDL_free(text);
        throw std::runtime_error("broken SVG " + path.string() + ": " + e.what());
    }
    SDL_RWops* memory = SDL_RWFromConstMem(text, static_cast<int>(length));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(memory, width, height);
    SDL_RWclose(memory);
    SDL_free(text);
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
