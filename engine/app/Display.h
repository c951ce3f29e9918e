#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

enum class DisplayMode {
    Window,     // a resizable window on screen
    Offscreen,  // an invisible window (SDL's offscreen driver, OpenGL) for pictures without a screen
    None,       // the null renderer, no SDL at all: tests
};

// The window, its renderer and its events. F11 toggles full screen; a
// minimised window pauses the app and restoring it resumes; closing the
// window (or SIGTERM/SIGINT) quits.
class Display {
public:
    Display(DisplayMode mode, const SpriteLibrary& sprites, std::vector<std::filesystem::path> fontFolders = {},
            int width = 1280, int height = 720);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    DisplayMode Mode() const { return mode_; }
    Renderer& GetRenderer() { return *renderer_; }
    const Renderer& GetRenderer() const { return *renderer_; }
    bool Minimised() const;

    // Feeds this frame's events to input and lifecycle.
    void PumpEvents(Input& input, Lifecycle& lifecycle);
    void ToggleFullscreen();

private:
    DisplayMode mode_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    SdlInput sdlInput_;
};

}  // namespace engine
