#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/render/Image.h"

namespace engine {

// A command the running game cannot carry out (no such control, no pixels
// to take a picture of, ...). The message says what and names the thing.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drives an App the way a player would, for scripts and tests. Simulated
// frames are 1/60 s long, run as fast as the machine allows, draw nothing,
// and move a pinned Clock with the game's time.
class Automation {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit Automation(App& app) : app_(app) {}

    // Press and release on the active interface control named `name` (the
    // K-th in reading order when k > 0, else the frontmost one a tap at its
    // centre reaches); when no control has that name, on the centre of the
    // collider of the active world object named so.
    void Tap(const std::string& name, int k = 0);
    // A tap at a world position (world units, y up).
    void TapWorld(Vec2 world);
    // A tap at a position of the scene's screen (pixels, y down, from the
    // top-left of App::ScreenFrame: the window unless an upright scene is framed in it).
    void TapScreen(Vec2 screen);
    // Press at `from`, move to `to` over `seconds`, release (world units).
    void Drag(Vec2 from, Vec2 to, double seconds);
    // The device is held tilted by `tilt` (in g, x right, y up) from the next
    // frame on, until tilted again; as a held arrow key is on the desktop.
    void Tilt(Vec2 tilt);
    // Types `text` into the interface's focused input field, as one frame's
    // typing; throws when no field has the focus.
    void Type(const std::string& text);
    // One frame in which `key` is pressed (Escape, Enter, Tab).
    void PressKey(Key key);
    // Real time passes with frames drawn as usual.
    void Wait(double seconds);
    // Real time passes, as in Wait, until an active object named `name` is in
    // the current scene (a reply that takes as long as the machine needs);
    // throws when none has come within `seconds`.
    void WaitFor(const std::string& name, double seconds);
    // Game time and "now" move on by whole frames: round(seconds * 60) of them.
    void Advance(double seconds);
    // `count` simulated frames with no input.
    void Frames(int count);
    // Pin the Clock's "now" (local time).
    void SetClock(std::chrono::system_clock::time_point now);

    // The current scene as a picture; throws when the renderer keeps no pixels.
    Image Capture();
    void Screenshot(const std::filesystem::path& file);
    // {"scene", "frame", "time", "objects": [...]} of the running scene.
    nlohmann::ordered_json Dump() const;
    void Dump(const std::filesystem::path& file) const;
    void Quit() { app_.Quit(); }

    App& GetApp() { return app_; }

private:
    World& CurrentWorld() const;
    // The current scene with its camera and canvas sized to its screen.
    World& WorldOnItsScreen() const;
    Vec2 ToOutput(Vec2 screen) const;
    void Frame(const std::function<void(Input&)>& feed = {});

    App& app_;
};

}  // namespace engine
