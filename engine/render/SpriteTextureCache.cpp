/*
 * Keeps at most one SDL texture per sprite id and remakes it when the sprite's version or, for SVG
 * art, the scale no longer fits. Get follows one of three paths: pixels held in memory, a picture
 * file, or an SVG. SVG work has three steps: PlanSvg decides whether and how large to draw,
 * RasteriseSvgJob makes a surface without the renderer, and Install turns it into a texture.
 * Prepare spreads the middle step over several threads and keeps the other two on the calling
 * thread. PlanSvg and Install index entries_ unchecked, so Get and Prepare grow it first.
 */
#include "engine/render/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/render/SvgRaster.h"

namespace engine {
namespace {

constexpr int kMaxTextureSide = 4096;
// Drawn up to this much larger than its raster (a pop, a bounce), a sprite
// is drawn from the raster in hand: the moment passes before a new one would pay.
constexpr float kStretchBeforeRaster = 1.15f;

// Rounds a scale up to the next step of √2.
float StepUp(float scale) {
    // Steps are half powers of two: 1.5 has a log2 of 0.585, doubled 1.17, rounded up to 2 steps,
    // so 2.0. The small subtraction keeps a scale already on a step from being pushed to the next
    // by float error.
    const float steps = std::ceil(std::log2(scale) * 2.0f - 1e-3f);
    return std::exp2(steps / 2.0f);
}

bool IsSvg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

// Every pixel the same: a drawing of one flat colour, the same at any size.
bool IsFlat(SDL_Surface* surface) {
    // Pixels are compared as whole 32-bit words; a surface that cannot be read that way counts as
    // not flat, which costs only a larger raster.
    if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Rows lie pitch bytes apart, which may be more than w * 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] != *first) return false;
        }
    }
    return true;
}

// No see-through pixel: drawn without blending, the cheapest fill there is.
bool IsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    // False here means "not known to be opaque", so blending remains the fallback.
    if (f->BytesPerPixel != 4 || f->Amask == 0 || SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) return false;
        }
    }
    return true;
}

}  // namespace

// SDL_DestroyRenderer frees its renderer's textures itself, so the cache has to be destroyed
// before the renderer.
SpriteTextureCache::~SpriteTextureCache() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

void SpriteTextureCache::SetWindowScale(float scale) {
    // The negated test turns away NaN as well as zero and negative scales.
    if (!(scale > 0)) return;
    const float ratio = scale / windowScale_;
    // Compared with the scale last accepted, not last asked for, so slow resizing still adds up:
    // from 1.0, 1.2 is ignored and 1.3 is taken.
    if (ratio > 0.8f && ratio < 1.25f) return;
    windowScale_ = scale;
    for (SpriteId id = 1; id < entries_.size(); ++id) {
        Entry& e = entries_[id];
        if (e.texture && IsSvg(sprites_.Info(id).path)) {
            SDL_DestroyTexture(e.texture);
            // An empty entry makes PlanSvg ask for a new raster at the next draw. Pointers Get
            // returned for this sprite are dead from here on.
            e = Entry{};
        }
    }
}

// Takes over the surface and frees it whether or not the texture could be made; callers must not
// use it afterwards.
SDL_Texture* SpriteTextureCache::Upload(SDL_Surface* surface, const SpriteInfo& info) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) throw std::runtime_error("cannot upload sprite " + info.name + ": " + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SpriteTextureCache::UploadPixels(Entry& e, const SpriteInfo& info) {
    const Image& image = *info.pixels;
    SDL_Rect rect{0, 0, image.width, image.height};
    // A texture of the right size is kept and overwritten. One that is two or more versions behind
    // gets the whole picture, because `changed` covers the last step alone.
    if (e.texture && e.width == image.width && e.height == image.height) {
        // Holding the version just before: only what changed since goes up.
        if (e.version + 1 == info.version && !info.changed.Empty()) {
            const PixelRect& c = info.changed;
            // Clipped to the image: a change at x -2, 5 wide, becomes x 0, 3 wide. One wholly
            // outside ends with no area, and only the version moves on.
            const int x0 = std::max(0, c.x), y0 = std::max(0, c.y);
            const int x1 = std::min(image.width, c.x + c.w), y1 = std::min(image.height, c.y + c.h);
            rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
    } else {
        if (e.texture) SDL_DestroyTexture(e.texture);
        // Cleared before the new texture is made, so a failure leaves no pointer to the destroyed
        // one.
        e = Entry{};
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!e.texture) throw std::runtime_error("cannot upload sprite " + info.name + ": " + SDL_GetError());
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, info.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        e.scale = 1.0f;
        e.width = image.width;
        e.height = image.height;
    }
    if (rect.w > 0 && rect.h > 0) {
        // Points at the rectangle's first pixel while the pitch stays a full image row, so SDL
        // skips what lies beside it. In an image 100 wide, (3, 2) starts at byte (2 * 100 + 3) * 4
        // = 812.
        const uint8_t* first = &image.rgba[(static_cast<size_t>(rect.y) * image.width + rect.x) * 4];
        if (SDL_UpdateTexture(e.texture, &rect, first, image.width * 4) != 0)
            throw std::runtime_error("cannot upload sprite " + info.name + ": " + SDL_GetError());
    }
    e.version = info.version;
}

size_t SpriteTextureCache::TextureBytes() const {
    size_t bytes = 0;
    for (const Entry& e : entries_) {
        int w = 0, h = 0;
        // SDL is asked for the size because an entry's width and height are filled in for run-time
        // sprites alone.
        if (e.texture && SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h) == 0) bytes += static_cast<size_t>(w) * h * 4;
    }
    return bytes;
}

bool SpriteTextureCache::Opaque(SpriteId id) const { return id < entries_.size() && entries_[id].opaque; }

SDL_Texture* SpriteTextureCache::Get(SpriteId id, float screenScale) {
    // Resizing may move the entries, so it must come before the reference `e` is taken.
    if (id >= entries_.size()) entries_.resize(sprites_.Count() + 1);
    const SpriteInfo& info = sprites_.Info(id);
    Entry& e = entries_[id];

    if (info.pixels) {
        if (e.texture && e.version == info.version) return e.texture;
        // Callers must expect null for a run-time sprite without pixels.
        if (info.pixels->Empty()) return nullptr;
        UploadPixels(e, info);
        return e.texture;
    }

    if (!IsSvg(info.path)) {
        if (e.texture && e.version == info.version) return e.texture;
        SDL_Surface* surface = IMG_Load(info.path.c_str());
        if (!surface) throw std::runtime_error("cannot load sprite " + info.path + ": " + IMG_GetError());
        if (e.texture) SDL_DestroyTexture(e.texture);
        // Read now, because Upload frees the surface.
        const bool opaque = IsOpaque(surface);
        e = Entry{Upload(surface, info), 1.0f, info.version};
        e.opaque = opaque;
        return e.texture;
    }

    if (const std::optional<SvgJob> job = PlanSvg(id, screenScale)) Install(*job, RasteriseSvgJob(*job));
    return e.texture;
}

std::optional<SpriteTextureCache::SvgJob> SpriteTextureCache::PlanSvg(SpriteId id, float screenScale) const {
    const SpriteInfo& info = sprites_.Info(id);
    const Entry& e = entries_[id];
    float wanted = windowScale_;
    // At window scale 1, a sprite drawn at 1.1 keeps the raster at 1.0, while one drawn at 1.3
    // gets 1.414.
    if (screenScale > wanted * kStretchBeforeRaster) wanted = StepUp(screenScale);
    const float largestSide = std::max(info.size.x, info.size.y);
    // Caps the longer side: art 2000 units wide is never rasterised above 4096 / 2000 = 2.048.
    wanted = std::min(wanted, kMaxTextureSide / largestSide);
    const bool current = e.texture && e.version == info.version;
    // A raster larger than needed is kept, so a shrinking sprite is not redrawn; the 0.999 absorbs
    // rounding.
    if (current && (e.flat || e.scale >= wanted * 0.999f)) return std::nullopt;
    // Never smaller than the art itself, where a probe of a pixel or two
    // would look flat whatever the drawing.
    const float probe = std::max(windowScale_, 1.0f);
    // A probe is planned only without a current texture and when it would be the smaller raster:
    // for a window scale of 1 and a wanted 2, a raster at 1 is tried first.
    return SvgJob{id, wanted, !current && wanted > probe ? probe : 0.0f};
}

// No renderer calls in here: jobs run on several threads at once.
SpriteTextureCache::SvgRaster SpriteTextureCache::RasteriseSvgJob(const SvgJob& job) const {
    const SpriteInfo& info = sprites_.Info(job.id);
    auto rasterise = [&](float scale) {
        // At least one pixel, since a side of 0 asks RasteriseSvgSurface to follow the aspect
        // instead.
        const int w = std::max(1, static_cast<int>(std::lround(info.size.x * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(info.size.y * scale)));
        return RasteriseSvgSurface(info.path, w, h);
    };
    SvgRaster raster;
    if (job.probe > 0) {
        // Drawn stretched (a full-screen tint, a cover): a first raster at the
        // window's scale tells whether a larger one would show anything more.
        SDL_Surface* small = rasterise(job.probe);
        if (IsFlat(small)) {
            // The probe itself becomes the texture, and its flat mark lets PlanSvg accept it at
            // larger scales too.
            raster = {small, job.probe, true, IsOpaque(small)};
            return raster;
        }
        SDL_FreeSurface(small);
    }
    raster.surface = rasterise(job.wanted);
    raster.scale = job.wanted;
    raster.opaque = IsOpaque(raster.surface);
    return raster;
}

// Unlike RasteriseSvgJob, this destroys and creates textures, so it must stay on the renderer's
// thread.
void SpriteTextureCache::Install(const SvgJob& job, const SvgRaster& raster) {
    const SpriteInfo& info = sprites_.Info(job.id);
    Entry& e = entries_[job.id];
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Entry{Upload(raster.surface, info), raster.scale, info.version};
    e.flat = raster.flat;
    e.opaque = raster.opaque;
}

void SpriteTextureCache::Prepare(const std::vector<std::pair<SpriteId, float>>& drawn) {
    if (entries_.size() <= sprites_.Count()) entries_.resize(sprites_.Count() + 1);
    std::vector<SvgJob> jobs;
    for (const auto& [id, screenScale] : drawn) {
        const SpriteInfo& info = sprites_.Info(id);
        if (info.pixels || !IsSvg(info.path)) continue;
        const std::optional<SvgJob> job = PlanSvg(id, screenScale);
        if (!job) continue;
        // One job a sprite, at the largest scale it is drawn.
        auto same = std::find_if(jobs.begin(), jobs.end(), [&](const SvgJob& j) { return j.id == id; });
        if (same == jobs.end()) jobs.push_back(*job);
        else if (job->wanted > same->wanted) *same = *job;
    }
    if (jobs.size() < 2) return;  // Get does one on its own

    // Each job has its own slot in both vectors, and `next` hands every index to a single thread,
    // so results need no lock. The sprite library must not change while the workers read it.
    std::vector<SvgRaster> rasters(jobs.size());
    std::vector<std::exception_ptr> errors(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                rasters[i] = RasteriseSvgJob(jobs[i]);
            } catch (...) {
                // An exception leaving a thread's function would end the program, so it is carried
                // back to the caller.
                errors[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when unknown. The calling thread counts as one: 3 jobs on
    // 8 cores start 2 workers.
    const size_t threads = std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (size_t t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    // Joining comes before the results are read and before any texture is touched.
    for (std::thread& t : workers) t.join();

    // Every raster is installed (or freed by a failing upload) before the first error is told.
    std::exception_ptr firstError;
    for (size_t i = 0; i < jobs.size(); ++i) {
        try {
            if (errors[i]) std::rethrow_exception(errors[i]);
            Install(jobs[i], rasters[i]);
        } catch (...) {
            // Only the first error in job order is kept; the loop goes on so that the other
            // rasters still become textures.
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace engine
