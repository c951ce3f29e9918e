#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/Lifecycle.h"
#include "engine/app/WindowPlace.h"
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
    // The refresh rate of the screen the window is on, in Hz; 0 when unknown
    // (no window, or a driver that does not say).
    int RefreshRate() const { return refreshRate_; }

    // Feeds this frame's events to input and lifecycle.
    void PumpEvents(Input& input, Lifecycle& lifecycle);
    // Sleeps until an event arrives or `timeout` passes, leaving the event
    // for PumpEvents; false at once when there is no window to send events.
    bool WaitForEvent(std::chrono::milliseconds timeout);
    void ToggleFullscreen();
    // The window's size in pixels (an off-screen one too); nothing without SDL.
    void SetWindowSize(int width, int height);
    // Where the on-screen window sits when not full screen (its last place
    // before it went full screen) and whether it is; nothing without one.
    std::optional<WindowPlace> Place() const;
    // Puts the on-screen window there, moved onto the displays there are
    // (see OntoDisplays), and full screen when asked; nothing without one.
    void SetPlace(const WindowPlace& place);

private:
    void ReadRefreshRate();
    void QuitControllers();
    bool FullScreen() const;
    // Remembers the window's box while it is neither full screen nor minimised.
    void NoteWindowedBox();

    DisplayMode mode_;
    bool controllers_ = false;
    SDL_Window* window_ = nullptr;
    int refreshRate_ = 0;
    ScreenBox windowed_;
    std::unique_ptr<Renderer> renderer_;
    SdlInput sdlInput_;
};

}  // namespace engine
