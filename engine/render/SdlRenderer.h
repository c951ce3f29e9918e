#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/GlyphRunCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteTextureCache.h"

namespace engine {

// Draws with SDL's 2-D renderer into a window (on screen, or an off-screen
// window when headless). Prefers OpenGL, falls back to software. Sprites,
// rects, lines and text all become textured triangles, batched while the
// texture and clip stay the same.
class SdlRenderer final : public Renderer {
public:
    // The window stays the caller's; fontFolders are searched before the system's fonts.
    SdlRenderer(SDL_Window* window, const SpriteLibrary& sprites, std::vector<std::filesystem::path> fontFolders = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override;
    int Height() const override;

    void Render(const DrawList& list) override;
    bool SetVsync(bool on) override;
    bool ReadPixels(Image& out) override;
    bool RenderToImage(const DrawList& list, int width, int height, Image& out) override;
    Vec2 MeasureText(const std::string& text, const std::string& font, float fontSize) override;

    // The SDL renderer's name ("opengl", "software", ...).
    const char* BackendName() const;
    // What the sprites' textures hold so far, in bytes.
    size_t SpriteTextureBytes() const { return textures_.TextureBytes(); }

private:
    void Draw(const DrawList& list);
    void DrawSprite(const DrawItem& item);
    void DrawRect(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawLine(const DrawItem& item);
    void Quad(const Affine& t, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, SDL_Color color);
    void Use(SDL_Texture* texture, const DrawItem& item, bool opaque = false);
    void Flush();

    // Declared first so it is destroyed last, after the textures made with it.
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> owner_;
    SDL_Renderer* renderer_;
    const SpriteLibrary& sprites_;
    FontSet fonts_;
    SpriteTextureCache textures_;
    GlyphRunCache glyphs_;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<std::pair<SpriteId, float>> drawnSprites_;  // this frame's, for the texture cache
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    bool clipOn_ = false;
    PixelRect clip_;

    DrawList lastList_;  // kept so the last frame can be read back
    long frame_ = 0;
    SDL_Texture* target_ = nullptr;  // reused for RenderToImage
    int targetW_ = 0, targetH_ = 0;
};

}  // namespace engine
