/*
 * Turns player-like commands into frames of the App. Input goes through Frame, which steps the app
 * by 1/60 s and lets a callback feed the Input, while Wait and WaitFor run ordinary app frames
 * against a real steady clock. Positions travel from world units to scene screen pixels and then,
 * in ToOutput, to output pixels, so the world must know its screen size before the first
 * conversion. Pictures and dumps read the state the frames have left behind.
 */
#include "engine/automation/Automation.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/render/PngFile.h"
#include "engine/scene/Collider.h"
#include "engine/scene/SceneInspector.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Writes next to the target and renames, so a failed write leaves nothing half done.
void WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temporary = file;
    temporary += ".partial";
    {
        // The inner block closes the stream before the file is renamed or, on failure, after the
        // removal attempt.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush()) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            throw AutomationError("cannot write " + file.string());
        }
    }
    std::error_code ec;
    // The error_code form reports failure without throwing, so the partial file can be removed
    // before the AutomationError goes out.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw AutomationError("cannot write " + file.string());
    }
}

// Reading order: top to bottom, then left to right (screen pixels, y down).
bool ReadsBefore(Vec2 a, Vec2 b) {
    if (std::abs(a.y - b.y) > 0.5f) return a.y < b.y;
    return a.x < b.x;
}

}  // namespace

World& Automation::CurrentWorld() const {
    World* world = app_.CurrentWorld();
    if (!world) throw AutomationError("no scene is loaded");
    return *world;
}

void Automation::Frame(const std::function<void(Input&)>& feed) {
    app_.StepFrame(static_cast<float>(kFrameSeconds), feed);
}

// Collects the candidates of that name with their screen centres, picks one by K or by what a tap
// would reach, and passes its position to TapScreen. Colliders are considered only when no control
// qualified.
void Automation::Tap(const std::string& name, int k) {
    World& world = WorldOnItsScreen();
    const SceneInspector inspector(world);
    const std::vector<GameObject*> named = world.FindAllActive(name);

    struct Target {
        GameObject* object;
        Vec2 screen;
    };
    std::vector<Target> controls, colliders;
    for (GameObject* o : named) {
        if (o->IsUi()) {
            const auto rect = inspector.ScreenRect(*o);
            // A UI object without a Selectable or with an empty rect is dropped; it is not tried
            // as a collider instead.
            if (rect && o->GetComponent<ui::Selectable>() && rect->w > 0 && rect->h > 0)
                controls.push_back({o, rect->Center()});
        } else if (const auto centre = inspector.ColliderWorldCenter(*o)) {
            colliders.push_back({o, world.Camera().WorldToScreen(*centre)});
        }
    }
    std::vector<Target>& targets = controls.empty() ? colliders : controls;
    const char* what = controls.empty() ? "world objects with a collider" : "controls";
    if (targets.empty()) throw AutomationError("no active control or world object with a collider named \"" + name + "\"");

    // K is 1-based: with three targets, 2 taps targets[1] and 4 throws. This path makes no
    // reachability check, so a covered target's centre is pressed all the same.
    if (k > 0) {
        std::stable_sort(targets.begin(), targets.end(),
                         [](const Target& a, const Target& b) { return ReadsBefore(a.screen, b.screen); });
        if (static_cast<size_t>(k) > targets.size())
            throw AutomationError("tap " + name + " " + std::to_string(k) + ": there are only " +
                                  std::to_string(targets.size()) + " " + what + " named \"" + name + "\"");
        TapScreen(targets[k - 1].screen);
        return;
    }

    // Without K: the frontmost one a tap at its centre would reach.
    const Target* chosen = nullptr;
    // targets is a reference to one of the two lists, so comparing addresses tells which kind was
    // found.
    if (&targets == &controls) {
        // Later in hierarchy order is drawn on top.
        for (const Target& t : controls) {
            // No break: a later reachable control replaces an earlier one, which leaves the
            // topmost.
            if (inspector.IsTapReachable(*t.object)) chosen = &t;
        }
    } else {
        for (const Target& t : colliders) {
            const Vec2 at = world.Camera().ScreenToWorld(t.screen);
            const std::vector<Collider*> hits = world.QueryPoint(at);
            // Only the front hit counts, but it may belong to a child of the named object.
            const bool reached = !hits.empty() && (&hits.front()->Object() == t.object ||
                                                   hits.front()->Object().IsDescendantOf(t.object));
            // An interface control at the same point rules the collider out. Among the rest the
            // highest sorting order wins, and equal orders go to the higher instance id.
            if (reached && !world.Canvas().ControlAt(t.screen) &&
                (!chosen || t.object->SortingOrder() > chosen->object->SortingOrder() ||
                 (t.object->SortingOrder() == chosen->object->SortingOrder() &&
                  t.object->InstanceId() > chosen->object->InstanceId())))
                chosen = &t;
        }
    }
    if (!chosen) throw AutomationError("\"" + name + "\" is covered: a tap at its centre reaches something else");
    TapScreen(chosen->screen);
}

// Coordinate conversions start from here, so that camera and canvas work with the present frame
// size and not one set earlier.
World& Automation::WorldOnItsScreen() const {
    World& world = CurrentWorld();
    const PixelRect frame = app_.ScreenFrame();
    world.SetScreenSize(frame.w, frame.h);
    return world;
}

// Adds the frame's top-left corner: in a frame at (400, 0), screen point (10, 20) becomes (410,
// 20).
Vec2 Automation::ToOutput(Vec2 screen) const {
    const PixelRect frame = app_.ScreenFrame();
    return screen + Vec2{static_cast<float>(frame.x), static_cast<float>(frame.y)};
}

void Automation::TapWorld(Vec2 worldPoint) { TapScreen(WorldOnItsScreen().Camera().WorldToScreen(worldPoint)); }

// Press and release get a frame each, so the game can see the pointer held down; a tap therefore
// advances two frames.
void Automation::TapScreen(Vec2 screen) {
    const Vec2 at = ToOutput(screen);
    Frame([&](Input& input) { input.PointerDown(at); });
    Frame([&](Input& input) { input.PointerUp(at); });
}

void Automation::Drag(Vec2 from, Vec2 to, double seconds) {
    World& world = WorldOnItsScreen();
    const Vec2 a = ToOutput(world.Camera().WorldToScreen(from));
    const Vec2 b = ToOutput(world.Camera().WorldToScreen(to));
    // 0.5 s gives 30 move frames, and 0 s still gives one, so the pointer moves before it is
    // released. Press and release add two frames to these.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    Frame([&](Input& input) { input.PointerDown(a); });
    for (int i = 1; i <= frames; ++i) {
        // i runs from 1 to frames, so the last step has a factor of exactly 1 and the move ends at
        // the release point.
        const Vec2 p = Vec2::Lerp(a, b, static_cast<float>(i) / frames);
        Frame([&](Input& input) { input.PointerMove(p); });
    }
    Frame([&](Input& input) { input.PointerUp(b); });
}

void Automation::Tilt(Vec2 tilt) {
    Frame([&](Input& input) { input.SetAcceleration(tilt); });
}

void Automation::Type(const std::string& text) {
    World& world = CurrentWorld();
    if (!world.Canvas().FocusedField())
        throw AutomationError("type " + text + ": no input field has the focus (tap one first)");
    Frame([&](Input& input) { input.TypeText(text); });
}

void Automation::PressKey(Key key) {
    // Called only for its check: it throws when no scene is loaded.
    CurrentWorld();
    Frame([key](Input& input) { input.PressKey(key); });
}

void Automation::Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition comes last, so even a wait of 0 s runs one frame.
    do {
        app_.Frame();
    } while (!app_.Quitting() && std::chrono::steady_clock::now() < end);
}

void Automation::WaitFor(const std::string& name, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The world is fetched anew on each pass, so the search follows a scene change. If the object
    // is already there, no frame runs.
    while (CurrentWorld().FindAllActive(name).empty()) {
        // Quitting ends the wait without an error, although the object never came.
        if (app_.Quitting()) return;
        if (std::chrono::steady_clock::now() >= end) {
            std::ostringstream message;
            message << "no active object named \"" << name << "\" came within " << seconds << " s";
            throw AutomationError(message.str());
        }
        app_.Frame();
    }
}

void Automation::Advance(double seconds) {
    CurrentWorld();
    Clock& clock = Clock::Instance();
    if (!clock.Pinned()) clock.Set(clock.Now());  // so "now" moves with the frames from here
    // Rounds to the nearest frame: 2.5 s is 150 frames, 0.01 s is one and 0.005 s is none.
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Automation::Frames(int count) {
    // Stops early once the app is quitting, so fewer than count frames may run.
    for (int i = 0; i < count && !app_.Quitting(); ++i) Frame();
}

void Automation::SetClock(std::chrono::system_clock::time_point now) { Clock::Instance().Set(now); }

Image Automation::Capture() {
    Image image;
    if (!app_.Capture(image))
        throw AutomationError("no pictures without a renderer that draws (run headless or in a window)");
    return image;
}

void Automation::Screenshot(const std::filesystem::path& file) {
    const Image image = Capture();
    try {
        SavePng(image, file);
    } catch (const std::runtime_error& e) {
        // Rethrown so that a failed save reaches callers as the same error type as a failed
        // capture.
        throw AutomationError(e.what());
    }
}

nlohmann::ordered_json Automation::Dump() const {
    World& world = CurrentWorld();
    nlohmann::ordered_json out;
    out["scene"] = app_.SceneName();
    out["frame"] = world.Time().FrameCount();
    out["time"] = world.Time().Seconds();
    out["objects"] = SceneInspector(world).Dump();
    return out;
}

// The JSON is complete before WriteWhole starts, so with no scene loaded this throws without
// touching the file.
void Automation::Dump(const std::filesystem::path& file) const { WriteWhole(file, Dump().dump(2) + "\n"); }

}  // namespace engine
