// Renders SVG files with SDL2_image (the rasteriser the game uses) into one
// PNG contact sheet, so art is judged exactly as the game will draw it.
//
//   svgsheet OUT.png CELL_W CELL_H COLUMNS FILE.svg...
//
// Each picture is scaled to fit its cell, keeping its aspect ratio, and
// centred on a light checkerboard that shows transparent areas.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

SDL_Surface* loadSized(const char* path, int cellW, int cellH) {
  SDL_RWops* rw = SDL_RWFromFile(path, "rb");
  if (!rw) return nullptr;
  // Load at natural size first to learn the aspect ratio.
  SDL_Surface* natural = IMG_LoadSizedSVG_RW(rw, 0, 0);
  if (!natural) {
    SDL_RWclose(rw);
    return nullptr;
  }
  double s = std::min(double(cellW) / natural->w, double(cellH) / natural->h);
  int w = std::max(1, int(natural->w * s));
  int h = std::max(1, int(natural->h * s));
  SDL_FreeSurface(natural);
  SDL_RWseek(rw, 0, RW_SEEK_SET);
  SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return sized;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s OUT.png CELL_W CELL_H COLUMNS FILE.svg...\n", argv[0]);
    return 2;
  }
  const char* out = argv[1];
  int cellW = std::atoi(argv[2]), cellH = std::atoi(argv[3]), cols = std::atoi(argv[4]);
  std::vector<const char*> files(argv + 5, argv + argc);
  if (cellW <= 0 || cellH <= 0 || cols <= 0) return 2;
  SDL_Init(0);
  const int gap = 6;
  int rows = int((files.size() + cols - 1) / cols);
  int n = int(files.size());
  int usedCols = std::min(cols, n);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
      0, usedCols * (cellW + gap) + gap, rows * (cellH + gap) + gap, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 120, 110, 110, 255));
  int failures = 0;
  for (int i = 0; i < n; ++i) {
    int cx = gap + (i % cols) * (cellW + gap), cy = gap + (i / cols) * (cellH + gap);
    for (int y = 0; y < cellH; y += 16)
      for (int x = 0; x < cellW; x += 16) {
        bool dark = ((x / 16) + (y / 16)) % 2;
        SDL_Rect r{cx + x, cy + y, std::min(16, cellW - x), std::min(16, cellH - y)};
        Uint8 v = dark ? 228 : 242;
        SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, v, v, v, 255));
      }
    SDL_Surface* pic = loadSized(files[i], cellW, cellH);
    if (!pic) {
      std::fprintf(stderr, "cannot render %s: %s\n", files[i], IMG_GetError());
      SDL_Rect r{cx, cy, cellW, cellH};
      SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, 255, 0, 0, 255));
      ++failures;
      continue;
    }
    SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{cx + (cellW - pic->w) / 2, cy + (cellH - pic->h) / 2, pic->w, pic->h};
    SDL_BlitSurface(pic, nullptr, sheet, &dst);
    SDL_FreeSurface(pic);
  }
  if (IMG_SavePNG(sheet, out) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", out, IMG_GetError());
    return 1;
  }
  SDL_FreeSurface(sheet);
  SDL_Quit();
  return failures ? 1 : 0;
}
