/*
 * Draws the shared scene through SDL calls alone. The constructor does the costly work once,
 * turning the art and each text into textures, so that Frame only moves sprites, copies textures
 * and presents. The window belongs to the caller and must outlive this object. Entry i of
 * textRects_ places entry i of texts_.
 */
#include "BareSdlLoop.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

#include "BenchScene.h"

// No vsync flag is asked for, so the renderer is not told to hold Frame to the display's refresh.
BareSdlLoop::BareSdlLoop(SDL_Window* window, const std::string& svgPath, const std::string& fontPath)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
    if (!renderer_) throw std::runtime_error(SDL_GetError());
    SDL_RWops* file = SDL_RWFromFile(svgPath.c_str(), "rb");
    SDL_Surface* art = IMG_LoadSizedSVG_RW(file, BenchScene::kSpritePixels, BenchScene::kSpritePixels);
    SDL_RWclose(file);
    if (!art) throw std::runtime_error(IMG_GetError());
    sprite_ = SDL_CreateTextureFromSurface(renderer_, art);
    SDL_FreeSurface(art);
    SDL_SetTextureBlendMode(sprite_, SDL_BLENDMODE_BLEND);
    // The art is rasterised at 80 pixels but drawn at scales from 0.6 to 1.4, so the texture is
    // stretched and needs filtering.
    SDL_SetTextureScaleMode(sprite_, SDL_ScaleModeLinear);

    TTF_Init();
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), BenchScene::kTextPixels);
    if (!font) throw std::runtime_error(TTF_GetError());
    for (int i = 0; i < BenchScene::kTexts; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, BenchScene::TextOf(i).c_str(), SDL_Color{110, 75, 58, 255});
        texts_.push_back(SDL_CreateTextureFromSurface(renderer_, s));
        const BenchScene::Placement p = BenchScene::TextPlacement(i);
        // Placements are text centres while SDL wants the top left corner: a 120x28 text centred
        // on (80, 60) starts at (20, 46).
        textRects_.push_back({p.x - s->w / 2.0f, p.y - s->h / 2.0f, float(s->w), float(s->h)});
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
    for (int i = 0; i < BenchScene::kSprites; ++i) {
        const BenchScene::Motion m = BenchScene::SpriteMotion(i);
        sprites_.push_back({m.x, m.y, m.vx, m.vy, 0, m.spin, m.scale, m.alpha});
    }
}

// Textures go before the renderer, because destroying a renderer also frees its textures and their
// pointers would then be stale.
BareSdlLoop::~BareSdlLoop() {
    for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
    SDL_DestroyTexture(sprite_);
    SDL_DestroyRenderer(renderer_);
    TTF_Quit();
}

void BareSdlLoop::Frame() {
    const float dt = 1.0f / 60.0f;
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, 245, 237, 224, 255);
    SDL_RenderClear(renderer_);
    for (Sprite& s : sprites_) {
        // Speeds are in world units of 100 pixels, so 1.5 moves a sprite 2.5 pixels a frame.
        s.x += s.vx * dt * 100;
        s.y += s.vy * dt * 100;
        if (s.x < 0 || s.x > 1280) s.vx = -s.vx;
        if (s.y < 0 || s.y > 720) s.vy = -s.vy;
        s.angle += s.spin * dt;
        const float side = BenchScene::kSpritePixels * s.scale;
        const SDL_FRect dst{s.x - side / 2, s.y - side / 2, side, side};
        // All sprites share one texture, so its alpha must be set again before every copy; 0.4
        // becomes 102.
        SDL_SetTextureAlphaMod(sprite_, static_cast<Uint8>(s.alpha * 255));
        SDL_RenderCopyExF(renderer_, sprite_, nullptr, &dst, s.angle, nullptr, SDL_FLIP_NONE);
    }
    for (int i = 0; i < BenchScene::kTexts; ++i) SDL_RenderCopyF(renderer_, texts_[i], nullptr, &textRects_[i]);
    SDL_RenderPresent(renderer_);
}
