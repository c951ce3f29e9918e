#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"

// The bare SDL yardstick for a frame of the game: the same sprites (the same
// art, rasterised once at the size they are drawn), texts and rectangles as a
// captured draw list, drawn straight with SDL each frame, no engine between.
class BareReplay {
public:
    BareReplay(SDL_Window* window, const engine::DrawList& list, const engine::SpriteLibrary& sprites);
    ~BareReplay();
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;

    void Frame();  // draw and present
    size_t Pieces() const { return pieces_.size(); }

private:
    struct Piece {
        SDL_Texture* texture;  // nullptr: a filled rectangle
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        SDL_Color color;
    };
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::vector<Piece> pieces_;
    SDL_Color clear_;
};

// The bare null-renderer yardstick: a frame copies the captured items into a
// draw list and moves each a little, the least a frame of that many items does.
class BareNullReplay {
public:
    explicit BareNullReplay(const engine::DrawList& list) : captured_(list) {}
    const engine::DrawList& Frame();

private:
    engine::DrawList captured_;
    engine::DrawList list_;
    int frame_ = 0;
};
