/*
 * Turns a sprite into pixels of the asked size and keeps the result under sprite, version and
 * size. Get looks among the kept pictures first, then scales run-time pixels, rasterises an SVG or
 * scales a PNG.
 */
#include "game/drawing/SpritePixels.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/ImageBlend.h"
#include "engine/render/PngFile.h"
#include "engine/render/SvgRaster.h"

namespace catnook {
namespace {

bool IsSvg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

}  // namespace

const engine::Image& SpritePixels::Get(engine::SpriteId sprite, int width, int height) {
    static const engine::Image kNothing;
    if (!sprites_.Valid(sprite) || width <= 0 || height <= 0) return kNothing;
    const engine::SpriteInfo& info = sprites_.Info(sprite);
    const auto key = std::make_tuple(sprite, info.version, width, height);
    if (auto it = kept_.find(key); it != kept_.end()) return it->second;
    // The whole store is emptied at 24 entries, so a reference returned earlier must not be held
    // across another Get.
    if (kept_.size() >= kKeep) kept_.clear();

    engine::Image pixels;
    try {
        if (info.pixels) {
            if (!info.pixels->Empty()) pixels = engine::ScaleNearest(*info.pixels, width, height);
        } else if (IsSvg(info.path)) {
            pixels = engine::RasteriseSvg(info.path, width, height);
        } else {
            pixels = engine::ScaleNearest(engine::LoadPng(info.path), width, height);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("cannot paint sprite " + info.name + ": " + e.what());
    }
    // A failed load is kept as an empty image too, so the same key does not read the file and log
    // again on each call.
    return kept_.emplace(key, std::move(pixels)).first->second;
}

}  // namespace catnook
