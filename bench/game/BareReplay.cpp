/*
 * Turns a captured draw list into a flat list of textures and rectangles, then replays it with
 * plain SDL calls. The BareReplay constructor does the costly work once: it measures the sprites,
 * rasterises them, renders the texts and records a piece for each drawable item in list order.
 * Frame then only walks those pieces. BareNullReplay draws nothing and just copies and shifts the
 * items.
 */
#include "BareReplay.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

SDL_Color ToSdl(const engine::Color& c) {
    // Clamped before scaling, as a value outside 0..1 would not fit a Uint8; 0.5 gives 127.5,
    // rounded to 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

struct Placed {
    SDL_FRect dst;
    double angle;
    bool mirrored;
};

// Where an item's local rectangle lands on screen: its centre, size and turn.
Placed Place(const engine::DrawItem& item) {
    // The pivot is a fraction of the size: 100 wide with pivot 0.5 starts at -50, which puts the
    // centre at local 0.
    const float x0 = -item.pivot.x * item.size.x, y0 = -item.pivot.y * item.size.y;
    const engine::Vec2 centre = item.transform.Apply({x0 + item.size.x / 2, y0 + item.size.y / 2});
    // Measuring the transformed edges keeps the scale and drops the turn, which SDL applies
    // separately around the centre of dst.
    const float w = item.transform.ApplyVector({item.size.x, 0}).Length();
    const float h = item.transform.ApplyVector({0, item.size.y}).Length();
    const double angle = std::atan2(item.transform.b, item.transform.a) * 180.0 / M_PI;
    // Local y runs up and the screen's down: an unmirrored item has a negative determinant.
    const bool mirrored = item.transform.a * item.transform.d - item.transform.b * item.transform.c > 0;
    return {{centre.x - w / 2, centre.y - h / 2, w, h}, angle, mirrored};
}

// Only an SVG uses w and h; stored pixels and other image files keep their own size. The caller
// frees the surface, and null means the art could not be loaded.
SDL_Surface* Rasterise(const engine::SpriteInfo& info, int w, int h) {
    if (info.pixels) {
        const engine::Image& image = *info.pixels;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
        // Copied row by row, since the surface's pitch may be wider than width * 4 bytes.
        for (int y = 0; y < image.height; ++y)
            std::copy_n(&image.rgba[static_cast<size_t>(y) * image.width * 4], image.width * 4,
                        static_cast<Uint8*>(s->pixels) + y * s->pitch);
        return s;
    }
    const bool svg = info.path.size() > 4 && info.path.compare(info.path.size() - 4, 4, ".svg") == 0;
    if (!svg) return IMG_Load(info.path.c_str());
    SDL_RWops* file = SDL_RWFromFile(info.path.c_str(), "rb");
    return file ? IMG_LoadSizedSVG_RW(file, w, h) : nullptr;
}

}  // namespace

BareReplay::BareReplay(SDL_Window* window, const engine::DrawList& list, const engine::SpriteLibrary& sprites)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)),
      clear_(ToSdl(list.clearColor)) {
    // Thrown before TTF_Init, because the destructor, and so TTF_Quit, does not run when a
    // constructor throws.
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    TTF_Init();
    // Each sprite rasterised once, at the largest size the frame draws it.
    std::map<engine::SpriteId, std::pair<int, int>> sizes;
    for (const engine::DrawItem& item : list.items) {
        if (item.kind != engine::DrawItem::Kind::Sprite || item.sprite == engine::kNoSprite) continue;
        const Placed p = Place(item);
        auto& size = sizes[item.sprite];
        // Width and height grow separately: draws of 40x90 and 60x50 ask for 60x90.
        size = {std::max(size.first, static_cast<int>(std::ceil(p.dst.w))),
                std::max(size.second, static_cast<int>(std::ceil(p.dst.h)))};
    }
    std::map<engine::SpriteId, SDL_Texture*> art;
    for (const auto& [id, size] : sizes) {
        SDL_Surface* surface = Rasterise(sprites.Info(id), std::max(1, size.first), std::max(1, size.second));
        // A sprite without a surface gets no entry in art, and the loop below then leaves its
        // items out.
        if (!surface) continue;
        art[id] = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(art[id], SDL_BLENDMODE_BLEND);
        textures_.push_back(art[id]);
    }
    std::map<int, TTF_Font*> fonts;
    for (const engine::DrawItem& item : list.items) {
        if (item.color.a <= 0) continue;
        const Placed p = Place(item);
        const SDL_RendererFlip flip = static_cast<SDL_RendererFlip>(
            ((item.flipX != p.mirrored) ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0));
        const SDL_Color color = ToSdl(item.color);
        switch (item.kind) {
            case engine::DrawItem::Kind::Sprite:
                if (art.count(item.sprite)) pieces_.push_back({art[item.sprite], p.dst, p.angle, flip, color});
                break;
            // The turn is dropped here, as SDL_RenderFillRectF fills only upright rectangles.
            case engine::DrawItem::Kind::Rect: pieces_.push_back({nullptr, p.dst, 0, SDL_FLIP_NONE, color}); break;
            case engine::DrawItem::Kind::Text: {
                if (item.text.empty()) break;
                // The font size follows the item's vertical scale: size 24 under a scale of 1.5
                // opens the font at 36 pixels.
                const int pixels = std::max(1, static_cast<int>(std::lround(
                                                   item.fontSize * item.transform.ApplyVector({0, 1}).Length())));
                TTF_Font*& font = fonts[pixels];
                if (!font) font = TTF_OpenFont(kFont, pixels);
                // Rendered in white so that the colour modulation in Frame gives exactly the
                // item's colour.
                SDL_Surface* line = font ? TTF_RenderUTF8_Blended(font, item.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
                if (!line) break;
                SDL_Texture* text = SDL_CreateTextureFromSurface(renderer_, line);
                // The text keeps its rendered size, centred in the item's box: 120 wide in a box
                // of 200 starts 40 in. A longer text sticks out equally on both sides.
                const SDL_FRect at{p.dst.x + (p.dst.w - line->w) / 2, p.dst.y + (p.dst.h - line->h) / 2,
                                   static_cast<float>(line->w), static_cast<float>(line->h)};
                SDL_FreeSurface(line);
                textures_.push_back(text);
                pieces_.push_back({text, at, p.angle, SDL_FLIP_NONE, color});
                break;
            }
            case engine::DrawItem::Kind::Line: break;
        }
    }
    // The texts live on in their textures, so the fonts can close now; they must be closed before
    // TTF_Quit.
    for (auto& [size, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
}

BareReplay::~BareReplay() {
    // Textures go before the renderer, since SDL_DestroyRenderer frees those still attached and
    // their pointers would then dangle.
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer_);
    TTF_Quit();
}

void BareReplay::Frame() {
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer_);
    // This mode affects only the filled rectangles; textures carry their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Piece& p : pieces_) {
        if (!p.texture) {
            SDL_SetRenderDrawColor(renderer_, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_RenderFillRectF(renderer_, &p.dst);
            continue;
        }
        // Modulation is stored in the texture, and pieces of one sprite share a texture, so it is
        // set again for each piece.
        SDL_SetTextureColorMod(p.texture, p.color.r, p.color.g, p.color.b);
        SDL_SetTextureAlphaMod(p.texture, p.color.a);
        SDL_RenderCopyExF(renderer_, p.texture, nullptr, &p.dst, p.angle, nullptr, p.flip);
    }
    SDL_RenderPresent(renderer_);
}

const engine::DrawList& BareNullReplay::Frame() {
    // Starting again from the captured items keeps the nudges from adding up: frame 1 shifts by
    // 0.01, frame 6 by 0.06, frame 7 by 0.
    list_.items = captured_.items;
    const float nudge = static_cast<float>(++frame_ % 7) * 0.01f;
    for (engine::DrawItem& item : list_.items) item.transform.tx += nudge;
    return list_;
}
