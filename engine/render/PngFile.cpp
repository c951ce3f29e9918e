#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/render/SurfaceImage.h"

namespace engine {
namespace {

// An SDL stream that appends whatever is written to a string.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<std::string*>(self->hidden.unknown.data1)->size(); };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // The encoder only asks where it is; it never moves back.
        auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(text->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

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

std::string EncodePng(const Image& image) {
    if (image.Empty()) throw std::runtime_error("cannot encode an empty picture");
    SDL_Surface* surface = SurfaceFromImage(image);
    std::string bytes;
    const int result = IMG_SavePNG_RW(surface, StringWriter(bytes), 1);
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

Image DecodePng(std::string_view bytes, const std::string& what) {
    static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        throw std::runtime_error("not a PNG file: " + what);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!surface) throw std::runtime_error("cannot read picture " + what + ": " + SDL_GetError());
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
