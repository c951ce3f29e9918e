/*
 * Opens an SDL window and its renderer, or a null renderer with no SDL, and turns SDL's events
 * into input, pauses, resumes and a quit. Without SDL window_ stays null, and the public methods
 * here test it or the mode before they touch the window. PumpEvents drains the queue, and moves,
 * resizes and screen changes seen there update windowed_ and refreshRate_. windowed_ keeps the box
 * from before full screen, so Place can report it while the window fills the screen.
 */
#include "engine/app/Display.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

Display::Display(DisplayMode mode, const SpriteLibrary& sprites, std::vector<std::filesystem::path> fontFolders,
                 int width, int height)
    : mode_(mode) {
    // Leaving here keeps window_ null, which later tells the destructor there is no SDL to shut
    // down.
    if (mode == DisplayMode::None) {
        renderer_ = std::make_unique<NullRenderer>(width, height, std::move(fontFolders));
        return;
    }
    // Without a screen, OpenGL on the offscreen driver beats the software renderer
    // by far for scaled, faded sprites; an explicit SDL_VIDEODRIVER still wins.
    if (mode == DisplayMode::Offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());

    // A controller's stick may tilt in a window; headless runs stay deaf to
    // one that happens to be plugged in. Without the subsystem there is no stick.
    controllers_ = mode == DisplayMode::Window && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

    const Uint32 flags = mode == DisplayMode::Window ? SDL_WINDOW_RESIZABLE : 0;
    window_ = SDL_CreateWindow("Catnook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        // The text is copied first, since the clean-up calls below may replace SDL's last error. A
        // constructor that throws gets no destructor call, so what was started is undone here.
        const std::string error = SDL_GetError();
        QuitControllers();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + error);
    }
    try {
        renderer_ = std::make_unique<SdlRenderer>(window_, sprites, std::move(fontFolders));
    } catch (...) {
        SDL_DestroyWindow(window_);
        QuitControllers();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    ReadRefreshRate();
    NoteWindowedBox();
}

Display::~Display() {
    if (!window_) return;
    // The renderer draws to the window, so it goes first; left to the member's own destruction it
    // would outlive the window.
    renderer_.reset();
    SDL_DestroyWindow(window_);
    QuitControllers();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Display::QuitControllers() {
    if (!controllers_) return;
    sdlInput_.CloseControllers();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllers_ = false;
}

bool Display::Minimised() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED); }

void Display::ReadRefreshRate() {
    SDL_DisplayMode screen;
    const int index = SDL_GetWindowDisplayIndex(window_);
    refreshRate_ = index >= 0 && SDL_GetCurrentDisplayMode(index, &screen) == 0 ? screen.refresh_rate : 0;
}

bool Display::WaitForEvent(std::chrono::milliseconds timeout) {
    if (!window_) return false;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
    return true;
}

// SDL's desktop flag includes the plain full-screen bit, so either kind counts.
bool Display::FullScreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP); }

void Display::NoteWindowedBox() {
    // Full screen would report the whole screen's size and overwrite the box to go back to.
    if (!window_ || FullScreen() || Minimised()) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

std::optional<WindowPlace> Display::Place() const {
    if (mode_ != DisplayMode::Window) return std::nullopt;
    return WindowPlace{windowed_, FullScreen()};
}

void Display::SetPlace(const WindowPlace& place) {
    if (mode_ != DisplayMode::Window) return;
    std::vector<ScreenBox> displays;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0) displays.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    const ScreenBox box = OntoDisplays(place.windowed, displays);
    // Full screen is left first so that the size and position land on the ordinary window, and the
    // box is noted before full screen is entered again, when NoteWindowedBox would ignore it.
    SDL_SetWindowFullscreen(window_, 0);
    // A box with no size, such as a default WindowPlace, moves the window but keeps its present
    // size.
    if (box.width > 0 && box.height > 0) SDL_SetWindowSize(window_, box.width, box.height);
    SDL_SetWindowPosition(window_, box.x, box.y);
    NoteWindowedBox();
    if (place.fullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    ReadRefreshRate();
}

void Display::ToggleFullscreen() {
    if (mode_ != DisplayMode::Window) return;
    NoteWindowedBox();
    SDL_SetWindowFullscreen(window_, FullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::SetWindowSize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    NoteWindowedBox();
}

void Display::PumpEvents(Input& input, Lifecycle& lifecycle) {
    if (!window_) return;
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const Vec2 output{static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())};
    // The factors turn window points into output pixels: 2560 pixels across 1280 points give 2. A
    // window reported with no size gets 1 instead of a division by zero.
    sdlInput_.SetOutput(output, {pointsW > 0 ? output.x / pointsW : 1, pointsH > 0 ? output.y / pointsH : 1});

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: lifecycle.Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: lifecycle.Pause(); break;
            case SDL_APP_DIDENTERFOREGROUND: lifecycle.Resume(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) lifecycle.Pause();
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) lifecycle.Resume();
                // Another screen, another refresh rate.
                if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) ReadRefreshRate();
                if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    NoteWindowedBox();
                break;
            case SDL_KEYDOWN:
                // Key repeats are skipped, or holding F11 would keep flipping the window.
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
                break;
            default: break;
        }
        // Events acted on above reach the input as well, F11 included.
        sdlInput_.Handle(event, input);
    }
}

}  // namespace engine
