// The bare SDL program the idle game is measured against: a window and a
// renderer with vsync, the placeholder cat and one line of text drawn and
// presented FPS times a second (sleeping out the rest) for FRAMES frames.
// usage: bench_bare_idle FPS FRAMES CAT.svg
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const int fps = std::atoi(argv[1]);
    const long frames = std::atol(argv[2]);
    if (fps <= 0 || frames <= 0) return 2;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    SDL_RWops* file = SDL_RWFromFile(argv[3], "rb");
    SDL_Surface* art = IMG_LoadSizedSVG_RW(file, 160, 170);
    SDL_RWclose(file);
    if (!renderer || !art) return 1;
    SDL_Texture* cat = SDL_CreateTextureFromSurface(renderer, art);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 44);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Welcome home", SDL_Color{110, 75, 58, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
    const SDL_Rect textAt{400, 40, line->w, line->h};

    const Uint64 tick = SDL_GetPerformanceFrequency();
    const Uint64 period = tick / fps;
    Uint64 next = SDL_GetPerformanceCounter() + period;
    for (long i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 245, 237, 224, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect catAt{560 + static_cast<int>(i % 40), 375, 160, 170};
        SDL_RenderCopy(renderer, cat, nullptr, &catAt);
        SDL_RenderCopy(renderer, text, nullptr, &textAt);
        SDL_RenderPresent(renderer);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / tick));
        next = now > next + period ? now + period : next + period;
    }
    SDL_FreeSurface(line);
    SDL_FreeSurface(art);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
