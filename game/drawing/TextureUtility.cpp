/*
 * Sizes the drawing canvas and moves its picture to and from PNG files in storage. Loading blanks
 * the canvas first, then reads, decodes and, where sizes differ, rescales the picture; saving
 * encodes the pixels and writes them. Failures to read, decode or write are caught here, logged
 * and returned as false.
 */
#include "game/drawing/TextureUtility.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ImageBlend.h"
#include "engine/render/PngFile.h"

namespace catnook::TextureUtility {
namespace {

int PixelsCovering(float length) { return length > 0 ? static_cast<int>(std::ceil(length)) : 0; }

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string ScaleText(float scale) {
    std::ostringstream text;
    // A stream prints 1.5 where std::to_string would give 1.500000.
    text << scale;
    return text.str();
}

}  // namespace

void CreateRenderTexture(PaintCanvas& canvas, float width, float height) {
    // Going through 0 x 0 drops the old picture even when the new size equals the old one, which
    // Resize alone would keep.
    canvas.Resize(0, 0);
    canvas.Resize(PixelsCovering(width), PixelsCovering(height));
}

void UpdateRenderTextureSize(PaintCanvas& canvas, float width, float height) {
    canvas.Resize(PixelsCovering(width), PixelsCovering(height));
}

engine::Image ToTexture2D(const PaintCanvas& canvas) { return canvas.Pixels(); }

bool LoadFromDiskOrClear(PaintCanvas& canvas, engine::Storage& storage, std::string_view fileName,
                         const engine::Camera& view) {
    const std::string name(fileName);
    canvas.Clear();
    std::optional<std::string> bytes;
    // Reading has its own try, so a file that could not be read stays where it is; only one that
    // fails in decoding or placing is set aside.
    try {
        bytes = storage.ReadFile(name);
    } catch (const std::exception& e) {
        engine::Log::Error("Signboard picture " + name + " cannot be read (" + e.what() + "): the canvas starts blank");
        return false;
    }
    if (!bytes) {
        engine::Log::Info("Signboard picture " + name + " is missing: the canvas starts blank");
        return false;
    }
    try {
        const engine::Image picture = engine::DecodePng(*bytes, name);
        if (picture.width == canvas.Width() && picture.height == canvas.Height()) {
            canvas.CopyFrom(picture);
        } else if (canvas.Width() > 0 && canvas.Height() > 0 && !picture.Empty()) {
            // If the canvas shows 90 pixels per unit and the picture was painted at 60, the scale
            // is 1.5.
            const float scale = view.PixelsPerUnit(canvas.Width(), canvas.Height()) /
                                view.PixelsPerUnit(picture.width, picture.height);
            engine::Log::Info("Signboard picture " + name + " is " + SizeText(picture.width, picture.height) +
                              ", placed on the canvas's " + SizeText(canvas.Width(), canvas.Height()) +
                              " at scale " + ScaleText(scale));
            canvas.CopyFrom(engine::ScaleCentred(picture, canvas.Width(), canvas.Height(), scale));
        }
        return true;
    } catch (const std::exception& e) {
        std::string line = "Signboard picture " + name + " is unreadable (" + e.what() + "): the canvas starts blank";
        // A failed move is caught here, so the log line still goes out and the caller still gets
        // false.
        try {
            line += ", the file is kept as " + storage.SetAside(name).string();
        } catch (const std::exception& moveError) {
            line += std::string(", and it could not be moved aside: ") + moveError.what();
        }
        engine::Log::Error(line);
        return false;
    }
}

bool SaveTexture(const PaintCanvas& canvas, engine::Storage& storage, std::string_view fileName) {
    const std::string name(fileName);
    try {
        // EncodePng finishes before WriteFile starts, so a failed encoding leaves the saved file
        // untouched.
        storage.WriteFile(name, engine::EncodePng(canvas.Pixels()));
    } catch (const std::exception& e) {
        engine::Log::Error("Signboard picture " + name + " was not saved: " + e.what());
        return false;
    }
    engine::Log::Info("Signboard picture saved to " + (storage.Folder() / name).string());
    return true;
}

}  // namespace catnook::TextureUtility
