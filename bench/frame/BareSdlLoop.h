#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// The benchmark scene drawn straight with SDL, no engine in between: the
// yardstick the engine's frame is measured against. 300 sprites move, turn,
// scale and fade; 30 texts are drawn from textures made once.
class BareSdlLoop {
public:
    // svgPath: the art every sprite uses, rasterised once at its drawn size.
    BareSdlLoop(SDL_Window* window, const std::string& svgPath, const std::string& fontPath);
    ~BareSdlLoop();

    void Frame();  // update, draw, present

private:
    struct Sprite {
        float x, y, vx, vy, angle, spin, scale, alpha;
    };
    SDL_Renderer* renderer_;
    SDL_Texture* sprite_;
    std::vector<SDL_Texture*> texts_;
    std::vector<SDL_FRect> textRects_;
    std::vector<Sprite> sprites_;
    int frame_ = 0;
};
