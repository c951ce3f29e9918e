#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Display.h"
#include "engine/app/FrameLimiter.h"
#include "engine/app/Lifecycle.h"
#include "engine/app/SceneLoad.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/scene/World.h"

namespace engine {

// The program around the scenes: the display, input, the frame loop and the
// scene that runs now. Each frame: input (events into Input), the world's
// step (interface, behaviours, routines, tweens, late actions), then drawing.
class App {
public:
    using SceneBuilder = std::function<void(SceneLoad&)>;

    // Frames longer than this (a stall, a debugger) count as this long.
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
    // While paused or minimised the loop sleeps until an event, or this long.
    static constexpr std::chrono::milliseconds kDozeTimeout{250};

    App(DisplayMode mode, const SpriteLibrary& sprites, std::vector<std::filesystem::path> fontFolders = {},
        int width = 1280, int height = 720);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const SpriteLibrary& Sprites() const { return sprites_; }
    Display& GetDisplay() { return display_; }
    Renderer& GetRenderer() { return display_.GetRenderer(); }
    // The input as the scene reads it: the pointer in the pixels of the
    // scene's screen (ScreenFrame), not the window's.
    Input& GetInput() { return input_; }
    Lifecycle& GetLifecycle() { return lifecycle_; }

    // Normal and Saver present with vsync where the driver offers it;
    // Unlimited turns it off (benchmarks).
    void SetFramePacing(FramePacing pacing);
    FramePacing Pacing() const { return limiter_.Pacing(); }
    void SetTargetFrameRate(int framesPerSecond) { limiter_.SetTargetFrameRate(framesPerSecond); }
    int TargetFrameRate() const { return limiter_.TargetFrameRate(); }
    FrameLimiter& GetFrameLimiter() { return limiter_; }

    // --- screen
    // Where the running scene shows in the output, in the output's pixels: all
    // of it, or, for an upright scene in an output wider than 9:16, an upright
    // 9:16 frame of the output's height, centred, padded either side (405 x 720
    // in 1280 x 720). The scene's camera, canvas and pointer work in the
    // frame's pixels, with (0, 0) at its top-left corner.
    PixelRect ScreenFrame() const;
    static PixelRect ScreenFrame(int outputWidth, int outputHeight, ScreenOrientation orientation);
    // The padding beside an upright frame.
    static constexpr Color kFramePadding = Color::Hex(0x4A4453);

    // --- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Starts loading a registered scene (throws std::invalid_argument naming an
    // unknown one). The first scene is built at once; later ones load over
    // the next frames while the current scene runs on, then replace it.
    void LoadScene(const std::string& name);
    bool Loading() const { return loading_ != nullptr; }
    // 0..1 through the scene loading now; 1 when nothing is loading.
    float LoadProgress() const;
    // The running scene's world; nullptr before the first scene.
    World* CurrentWorld() const { return world_.get(); }
    const std::string& SceneName() const { return sceneName_; }

    // --- frames
    // One frame of the loop in real time: events, step, draw, frame cap.
    // While the app is paused or minimised nothing steps or draws: the loop
    // sleeps until the next event instead.
    void Frame();
    // Runs frames until quit (or maxFrames frames). Sends Quit at the end.
    void Run(std::optional<long> maxFrames = std::nullopt);
    // One frame of `dt` seconds without events, drawing or waiting: `feed`
    // sets this frame's input, in the output's pixels. A pinned Clock moves with it.
    void StepFrame(float dt, const std::function<void(Input&)>& feed = {});
    // Draws the current scene into the renderer (one frame on screen).
    void Draw();
    // The current scene drawn into a picture the size of the output; false
    // when the renderer keeps no pixels.
    bool Capture(Image& out);

    // A normal quit: tells the listeners (who save) once; the loop then ends.
    void Quit() { lifecycle_.Quit(); }
    bool Quitting() const { return lifecycle_.Quitting(); }
    long FrameCount() const { return frames_; }

private:
    struct PendingScene;
    void Step(float dt);
    bool Away() const { return lifecycle_.Paused() || display_.Minimised(); }
    void Doze();
    void ContinueLoading();
    // Text measuring, the clipboard and the platform's text input for a scene's interface.
    void ConnectPlatform(ui::Canvas& canvas);
    void BuildDrawList();
    // The window's input as the scene's screen sees it.
    void FrameInput(const PixelRect& frame);
    // Moves what the scene drew into its frame and pads around it.
    void PlaceInFrame(const PixelRect& frame);

    const SpriteLibrary& sprites_;
    Display display_;
    Input windowInput_;  // as the window (or a feed) gives it
    Input input_;        // as the scene sees it
    Lifecycle lifecycle_;
    FrameLimiter limiter_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<World> world_;
    std::string sceneName_;
    std::unique_ptr<PendingScene> loading_;
    DrawList drawList_;
    std::optional<FrameLimiter::Clock::time_point> lastFrame_;
    long frames_ = 0;
    bool drawnAFrame_ = false;
};

}  // namespace engine
