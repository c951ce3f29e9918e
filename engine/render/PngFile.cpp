/*
 * Moves RGBA images to and from PNG, using SDL_image for files and libpng directly for encoding in
 * memory. Both loaders finish in ImageFromSurface and then free the SDL surface, while SavePng
 * goes the opposite way through SurfaceFromImage. ReadPngSize bypasses the decoders and takes the
 * size from fixed offsets at the start of the file. Failures surface as std::runtime_error.
 */
#include "engine/render/PngFile.h"

#include <SDL_image.h>
#include <png.h>

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/render/SurfaceImage.h"

namespace engine {
namespace {

// libpng writing into a string, unfiltered at the fastest compression: the
// signboard is written after every stroke and must not cost the player frames
// (about 7 ms for 1280x720 against 45 ms at the defaults).
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    // The io pointer is the string EncodePng hands to png_set_write_fn, so that string must live
    // until the last write.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A string has nothing to flush, but passing null instead would make libpng fall back to its own
// flush, which treats the io pointer as a FILE*.
void IgnoreFlush(png_structp) {}

}  // namespace

void SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.Empty()) throw std::runtime_error("cannot save an empty picture to " + path.string());
    SDL_Surface* surface = SurfaceFromImage(image);
    std::filesystem::path temporary = path;
    // Appends to the whole name, so cat.png is first written as cat.png.partial in the same
    // folder.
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
        // The message is copied first because the remove below reuses ec and would overwrite the
        // reason.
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
    std::string bytes;
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    // libpng wants one pointer per row. They point straight into the image at 4 bytes per pixel,
    // so with a width of 100 row 2 starts at byte 800.
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.rgba.data() + static_cast<size_t>(y) * image.width * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot encode a picture: out of memory");
    }
    // libpng reports errors by jumping back to here. The string and the rows are created before
    // this point, so the throw still destroys them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode a picture");
    }
    png_set_write_fn(png, &bytes, AppendBytes, IgnoreFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Image DecodePng(std::string_view bytes, const std::string& what) {
    static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        throw std::runtime_error("not a PNG file: " + what);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw whether or not the load succeeds.
    SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!surface) throw std::runtime_error("cannot read picture " + what + ": " + SDL_GetError());
    Image image = ImageFromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

Vec2 ReadPngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes cover the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
    // height (4); a shorter file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        throw std::runtime_error("cannot read picture " + path.string());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        throw std::runtime_error("not a PNG file: " + path.string());
    // PNG stores numbers with the highest byte first: 00 00 05 00 gives 1280.
    auto big = [&](int at) {
        return static_cast<float>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                                  (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
    };
    const Vec2 size{big(16), big(20)};
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("picture has no pixels: " + path.string());
    return size;
}

}  // namespace engine
