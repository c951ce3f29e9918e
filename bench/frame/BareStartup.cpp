// The bare SDL start-up the game's is measured against: video on the same
// driver, a window and renderer, the placeholder cat rasterised from SVG, one
// line of text, one frame presented and read back, then the line the start-up
// benchmark waits for.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int, char** argv) {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* art = IMG_LoadSizedSVG_RW(file, 160, 170);
    SDL_RWclose(file);
    if (!renderer || !art) return 1;
    SDL_Texture* cat = SDL_CreateTextureFromSurface(renderer, art);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 44);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Welcome home", SDL_Color{110, 75, 58, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
    SDL_SetRenderDrawColor(renderer, 245, 237, 224, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect catAt{560, 375, 160, 170}, textAt{400, 40, line->w, line->h};
    SDL_RenderCopy(renderer, cat, nullptr, &catAt);
    SDL_RenderCopy(renderer, text, nullptr, &textAt);
    std::vector<Uint8> pixels(1280 * 720 * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 1280 * 4);
    SDL_RenderPresent(renderer);
    std::puts("startup: first frame");
    std::fflush(stdout);
    SDL_FreeSurface(line);
    SDL_FreeSurface(art);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
