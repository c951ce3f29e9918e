#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/render/SurfaceImage.h"

namespace engine {

void SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.Empty()) throw std::runtime_error("cannot save an empty picture to " + path.string());
    SDL_Surface* surface = SurfaceFromImage(image);
    std::filesystem::path temporary = path;
    temporary += ".partial";
    const int result = IMG_SavePNG(surface, temporary.c_str());
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (result != 0) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        const std::string reason = ec.message();
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot write " + path.string() + ": " + reason);
    }
}

Image LoadPng(const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) throw std::runtime_error("cannot read picture " + path.string() + ": " + SDL_GetError());
    Image image = ImageFromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

Vec2 ReadPngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        throw std::runtime_error("cannot read picture " + path.string());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        throw std::runtime_error("not a PNG file: " + path.string());
    auto big = [&](int at) {
        return static_cast<float>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                                  (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
    };
    const Vec2 size{big(16), big(20)};
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("picture has no pixels: " + path.string());
    return size;
}

}  // namespace engine
