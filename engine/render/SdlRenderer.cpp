/*
 * Turns a DrawList into batches of SDL triangles. Draw makes two passes: the first tells the
 * texture cache which sprites are needed and at what scale, the second draws the items in list
 * order. An item's draw method calls Use before adding vertices, because Use flushes what was
 * gathered under the earlier texture, blend mode or clip. Render draws to the window and keeps the
 * list, which ReadPixels later draws again through RenderToImage.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/SpriteScale.h"

namespace engine {
namespace {

constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 720.0f;
constexpr long kKeepGlyphRunsFrames = 300;

SDL_Color ToSdl(const Color& c) {
    // Clamping comes first because a value outside 0..1 would wrap in a Uint8; 0.5 becomes 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Screen pixels per local unit, averaged over both axes.
float PixelsPerUnit(const Affine& t) { return std::sqrt(std::abs(t.a * t.d - t.b * t.c)); }

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // The target-texture flag is asked for because RenderToImage draws into a texture.
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    return r;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, const SpriteLibrary& sprites, std::vector<std::filesystem::path> fontFolders)
    : owner_(CreateRenderer(window), SDL_DestroyRenderer),
      renderer_(owner_.get()),
      sprites_(sprites),
      fonts_(std::move(fontFolders)),
      textures_(renderer_, sprites),
      glyphs_(renderer_, fonts_) {
    // Rects and lines have no texture, and SDL then takes the blend mode from the renderer.
    // Without this, translucent ones would be drawn solid.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // The destructor body runs before the members are destroyed, so the target goes while its
    // renderer still exists.
    if (target_) SDL_DestroyTexture(target_);
}

const char* SdlRenderer::BackendName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::Render(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The smaller ratio wins: 1920x1080 gives 1.5, while 1280x1080 gives 1.
    textures_.SetWindowScale(std::min(w / kReferenceWidth, h / kReferenceHeight));
    Draw(list);
    SDL_RenderPresent(renderer_);
    lastList_ = list;
    // Trimming runs on every 60th frame. Only Render advances frame_, so pictures drawn off-screen
    // do not age the cached text.
    if (++frame_ % 60 == 0) glyphs_.Trim(frame_, kKeepGlyphRunsFrames);
}

bool SdlRenderer::SetVsync(bool on) {
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) return false;
    // The flag is read back so that the answer is what the renderer reports. Turning vsync off
    // successfully therefore returns false too.
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool SdlRenderer::ReadPixels(Image& out) {
    // Before the first Render there is no list to repeat. Afterwards the list is drawn again
    // off-screen, since SDL does not promise that the window's pixels survive presenting.
    if (frame_ == 0) return false;
    return RenderToImage(lastList_, Width(), Height(), out);
}

bool SdlRenderer::RenderToImage(const DrawList& list, int width, int height, Image& out) {
    if (width <= 0 || height <= 0) return false;
    // The target is kept while the size stays the same. If creating a new one fails, target_ is
    // left null, so the next call tries again whatever size is stored.
    if (!target_ || targetW_ != width || targetH_ != height) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!target_) throw std::runtime_error(std::string("cannot create an off-screen target: ") + SDL_GetError());
        targetW_ = width;
        targetH_ = height;
    }
    SDL_SetRenderTarget(renderer_, target_);
    Draw(list);
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width * 4);
    // Drawing goes back to the window before the read's result is checked, so a failed read does
    // not leave later frames going to the texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) throw std::runtime_error(std::string("cannot read pixels back: ") + SDL_GetError());
    return true;
}

Vec2 SdlRenderer::MeasureText(const std::string& text, const std::string& font, float fontSize) {
    return fonts_.MeasureLine(text, font, fontSize);
}

void SdlRenderer::Draw(const DrawList& list) {
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Use compares items with clipOn_ and touches SDL's clip only on a change, so the two must
    // agree at the start of a list.
    clipOn_ = false;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    drawnSprites_.clear();
    for (const DrawItem& item : list.items) {
        // These tests match the early returns in DrawSprite, so the cache is asked to prepare only
        // sprites that will be drawn.
        if (item.kind != DrawItem::Kind::Sprite || item.sprite == kNoSprite || item.color.a <= 0) continue;
        const SpriteInfo& info = sprites_.Info(item.sprite);
        if (info.size.x > 0 && info.size.y > 0) drawnSprites_.emplace_back(item.sprite, SpriteScreenScale(item, info.size));
    }
    textures_.Prepare(drawnSprites_);
    for (const DrawItem& item : list.items) {
        switch (item.kind) {
            case DrawItem::Kind::Sprite: DrawSprite(item); break;
            case DrawItem::Kind::Rect: DrawRect(item); break;
            case DrawItem::Kind::Text: DrawText(item); break;
            case DrawItem::Kind::Line: DrawLine(item); break;
        }
    }
    // No later Use call pushes out the last batch, so without this the final items would be
    // missing.
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::Use(SDL_Texture* texture, const DrawItem& item, bool opaque) {
    // The rectangle counts only when the item clips, so unclipped items with different rectangles
    // can share a batch.
    const bool clipChanges = item.clip != clipOn_ || (item.clip && !(item.clipRect == clip_));
    // Opaque art at full alpha needs no blending: much less work for a software rasteriser.
    const SDL_BlendMode blend = opaque && item.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The flush must come before the fields below change: the waiting vertices belong to the old
    // texture, blend mode and clip.
    if (texture != batchTexture_ || blend != batchBlend_ || clipChanges) Flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    if (clipChanges) {
        clipOn_ = item.clip;
        clip_ = item.clipRect;
        const SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
        SDL_RenderSetClipRect(renderer_, clipOn_ ? &r : nullptr);
    }
}

void SdlRenderer::Flush() {
    if (!indices_.empty()) {
        if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

// A local rectangle p0..p1 (y up) with texture coordinates uv0 (at p0) to uv1 (at p1).
void SdlRenderer::Quad(const Affine& t, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, SDL_Color color) {
    // Indices count from the start of the batch: with 8 vertices waiting, this quad adds 8, 9, 10
    // and 8, 10, 11.
    const int base = static_cast<int>(vertices_.size());
    auto vertex = [&](float x, float y, float u, float v) {
        const Vec2 s = t.Apply({x, y});
        vertices_.push_back(SDL_Vertex{{s.x, s.y}, color, {u, v}});
    };
    vertex(p0.x, p0.y, uv0.x, uv0.y);
    vertex(p1.x, p0.y, uv1.x, uv0.y);
    vertex(p1.x, p1.y, uv1.x, uv1.y);
    vertex(p0.x, p1.y, uv0.x, uv1.y);
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlRenderer::DrawSprite(const DrawItem& item) {
    if (item.sprite == kNoSprite || item.color.a <= 0) return;
    const SpriteInfo& info = sprites_.Info(item.sprite);
    if (info.size.x <= 0 || info.size.y <= 0) return;
    SDL_Texture* texture = textures_.Get(item.sprite, SpriteScreenScale(item, info.size));
    if (!texture) return;
    Use(texture, item, textures_.Opaque(item.sprite));

    const SDL_Color color = ToSdl(item.color);
    // The pivot is the local origin, as a fraction of the size: a width of 100 with pivot 0.5 runs
    // from -50 to 50.
    const float x0 = -item.pivot.x * item.size.x, x1 = x0 + item.size.x;
    const float y0 = -item.pivot.y * item.size.y, y1 = y0 + item.size.y;
    auto u = [&](float f) { return item.flipX ? 1.0f - f : f; };
    auto v = [&](float f) { return item.flipY ? f : 1.0f - f; };  // f from the bottom; textures run top-down

    // Borders are in the order left, bottom, right, top. With none above zero, a single quad
    // stretches the whole picture.
    const float* s = item.slice;
    if (s[0] <= 0 && s[1] <= 0 && s[2] <= 0 && s[3] <= 0) {
        Quad(item.transform, {x0, y0}, {x1, y1}, {u(0), v(0)}, {u(1), v(1)}, color);
        return;
    }
    // Nine-slice: borders are local units on screen and reference pixels in the art.
    const float xs[4] = {x0, x0 + s[0], x1 - s[2], x1};
    const float ys[4] = {y0, y0 + s[1], y1 - s[3], y1};
    // For a 200-unit item with 20-unit side borders and art 80 wide, the cuts fall at 20 and 180
    // units on screen and at 0.25 and 0.75 in the texture. The corners so keep their size while
    // the middle stretches.
    const float us[4] = {0, s[0] / info.size.x, 1 - s[2] / info.size.x, 1};
    const float vs[4] = {0, s[1] / info.size.y, 1 - s[3] / info.size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A border of zero makes an empty row or column. When opposite borders add up to more
            // than the size, the middle has a negative extent and is left out as well.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            Quad(item.transform, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                 {u(us[col]), v(vs[row])}, {u(us[col + 1]), v(vs[row + 1])}, color);
        }
    }
}

void SdlRenderer::DrawRect(const DrawItem& item) {
    if (item.color.a <= 0) return;
    // With no texture, neighbouring rects and lines under the same clip go out in one batch.
    Use(nullptr, item);
    const float x0 = -item.pivot.x * item.size.x, y0 = -item.pivot.y * item.size.y;
    Quad(item.transform, {x0, y0}, {x0 + item.size.x, y0 + item.size.y}, {0, 0}, {0, 0}, ToSdl(item.color));
}

void SdlRenderer::DrawText(const DrawItem& item) {
    if (item.text.empty() || item.color.a <= 0 || item.fontSize <= 0) return;
    const float pixelsPerUnit = PixelsPerUnit(item.transform);
    if (pixelsPerUnit <= 0) return;
    // Text is made at its size on screen: font size 24 at 1.5 pixels per unit asks for 36 pixels.
    const int pixelSize = static_cast<int>(std::lround(item.fontSize * pixelsPerUnit));
    // Zero stands for no wrapping, so a very narrow box is held at 1 pixel to keep wrapping on.
    const int wrap = item.wrap ? std::max(1, static_cast<int>(std::lround(item.size.x * pixelsPerUnit))) : 0;
    const GlyphRunCache::Run* run = glyphs_.Get(item.text, item.font, pixelSize, wrap, item.align, frame_);
    if (!run) return;
    Use(run->texture, item);

    // A run made larger than asked draws at the asked size.
    const float k = static_cast<float>(pixelSize) / static_cast<float>(run->pixelSize) / pixelsPerUnit;
    // k turns the run's pixels into local units. If 36 pixels were asked for, the run was made at
    // 72 and there are 1.5 pixels per unit, k is 1/3 and a run 300 pixels wide covers 100 units.
    const float w = run->width * k, h = run->height * k;
    const float boxX = -item.pivot.x * item.size.x, boxY = -item.pivot.y * item.size.y;
    float x = boxX + (item.size.x - w) * 0.5f;
    if (item.align == TextAlign::Left) x = boxX;
    if (item.align == TextAlign::Right) x = boxX + item.size.x - w;
    // Vertically the text is centred whatever its alignment; text taller than the box sticks out
    // equally above and below.
    const float y = boxY + (item.size.y - h) * 0.5f;
    // v runs from 1 to 0 because local y points up while texture rows run down.
    Quad(item.transform, {x, y}, {x + w, y + h}, {0, 1}, {1, 0}, ToSdl(item.color));
}

void SdlRenderer::DrawLine(const DrawItem& item) {
    if (item.points.size() < 2 || item.color.a <= 0) return;
    Use(nullptr, item);
    // Measured in screen pixels and at least half a pixel, so a thin line is still one pixel wide.
    // A width of 3 at 1.5 pixels per unit gives 2.25.
    const float halfWidth = std::max(0.5f, item.lineWidth * PixelsPerUnit(item.transform) * 0.5f);
    const SDL_Color color = ToSdl(item.color);
    for (size_t i = 0; i + 1 < item.points.size(); ++i) {
        // The points are moved to screen space here, so the corners go straight into the batch and
        // not through Quad, which would transform them again.
        const Vec2 a = item.transform.Apply(item.points[i]);
        const Vec2 b = item.transform.Apply(item.points[i + 1]);
        const Vec2 d = b - a;
        const float len = d.Length();
        // Two equal points in a row have no direction, and the division below would be by zero.
        if (len <= 0) continue;
        // The segment turned a quarter and scaled to half the width: for d = (10, 0) and a half
        // width of 2 it is (0, 2).
        const Vec2 n = Vec2{-d.y, d.x} * (halfWidth / len);
        const int base = static_cast<int>(vertices_.size());
        for (Vec2 p : {a + n, b + n, b - n, a - n}) vertices_.push_back(SDL_Vertex{{p.x, p.y}, color, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
}

}  // namespace engine
