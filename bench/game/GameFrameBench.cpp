// The real game scene with a full house: every slot of every area furnished,
// 30 cats, 15 visitors, falling snow and the menu open over the lounge. Timed
// frame by frame (a step, then the draw list built and submitted) on the
// null renderer and on the off-screen OpenGL one, each beside a bare program
// doing the least a frame of the same items can (BareReplay.h); then the
// longest frame of opening a window, travelling to another area and opening
// the shop, in a fresh scene each. Run from the build folder:
//   bench/game/bench_game [FRAMES]        (3000 unless given)
//   bench/game/bench_game --memory        (peak memory over a visit of every area
//                                          and the shop; texture memory per area)
// A frame above 16.7 ms is counted in ">16.7"; profile one with
//   perf record -g bench/game/bench_game
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "BareReplay.h"
#include "FrameTimes.h"
#include "GameFrames.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "game/core/GameManager.h"
#include "support/FullHouse.h"
#include "support/GameSceneHarness.h"
#include "support/MoveIn.h"

namespace {

using engine::Harness;
using testing_support::GameSceneHarness;

// A house that moved in, then every slot furnished, 30 cats and 15
// visitors, and tomorrow's weather snow: saved, so every start loads it.
void FurnishForSnow(GameSceneHarness& scene) {
    catnook::GameManager& g = scene.Start();
    scene.harness().Advance(0.5);
    testing_support::MoveIn(scene.harness());
    scene.harness().Advance(1.0);
    testing_support::FurnishFullHouse(g.state());
    // Every area's one-time help read: a visit shows the area, not its help over the menu.
    g.state().tutorialCheck.isTutBedroom = true;
    using W = catnook::WeatherType;
    g.Weathers({W::Sunny, W::Snow, W::Sunny, W::Sunny, W::Sunny});
    g.TimeConfigWeather(testing_support::FixedNow() - std::chrono::hours(24));
    scene.Quit();
}

// A fresh start of the saved house, drawing with `pixels`, no frame cap.
catnook::GameManager& Open(GameSceneHarness& scene, Harness::Pixels pixels) {
    scene.Pixels(pixels);
    catnook::GameManager& g = scene.Restart();
    scene.harness().GetApp().SetFramePacing(engine::FramePacing::Unlimited);
    scene.harness().Advance(1.0);  // the cats sit down, the snow falls
    return g;
}

FrameTimes TimeFrames(engine::App& app, int frames) {
    for (int i = 0; i < 120; ++i) Frame(app);  // every picture rasterised, every pool filled
    FrameTimes times;
    for (int i = 0; i < frames; ++i) times.Add(Timed([&] { Frame(app); }));
    return times;
}

size_t Drawn(const engine::DrawList& list) {
    size_t n = 0;
    for (const engine::DrawItem& item : list.items) n += item.color.a > 0;
    return n;
}

void SteadyFrames(GameSceneHarness& scene, Harness::Pixels pixels, int frames) {
    const bool gl = pixels == Harness::Pixels::Offscreen;
    Open(scene, pixels);
    scene.harness().Tap("menuBtn");
    scene.harness().Advance(0.5);
    engine::App& app = scene.harness().GetApp();
    const FrameTimes game = TimeFrames(app, frames);
    engine::DrawList list;
    app.CurrentWorld()->BuildDrawList(list, app.GetRenderer().Width(), app.GetRenderer().Height());
    std::printf("%s: %zu items drawn\n", gl ? "off-screen OpenGL" : "null renderer", Drawn(list));
    FrameTimes::Header();
    game.Print(gl ? "game, OpenGL" : "game, step + draw list");

    FrameTimes bare;
    if (gl) {
        SDL_Window* window = SDL_CreateWindow("bare", 0, 0, app.GetRenderer().Width(), app.GetRenderer().Height(), 0);
        {
            BareReplay replay(window, list, scene.harness().Sprites());
            auto frame = [&] {
                replay.Frame();
                FinishOpenGl();
            };
            for (int i = 0; i < 120; ++i) frame();
            for (int i = 0; i < frames; ++i) bare.Add(Timed(frame));
        }
        SDL_DestroyWindow(window);
    } else {
        BareNullReplay replay(list);
        engine::NullRenderer renderer;
        for (int i = 0; i < frames; ++i) bare.Add(Timed([&] { renderer.Render(replay.Frame()); }));
    }
    bare.Print(gl ? "bare SDL, same sprites" : "bare, same items");
    std::printf("ratio p50 %.2f, p99 %.2f\n\n", game.Quantile(0.5) / bare.Quantile(0.5),
                game.Quantile(0.99) / bare.Quantile(0.99));
}

// The longest frame of something the player does, from the tap to `seconds`
// later; the tap's frames (press, release) are timed as one with its draw.
double LongestFrame(GameSceneHarness& scene, const std::string& tap, double seconds) {
    engine::App& app = scene.harness().GetApp();
    FrameTimes times;
    times.Add(Timed([&] {
        scene.harness().Tap(tap);
        app.Draw();
        FinishOpenGl();
    }));
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) times.Add(Timed([&] { Frame(app); }));
    return times.Max();
}

void Hitches(GameSceneHarness& scene, Harness::Pixels pixels) {
    const bool gl = pixels == Harness::Pixels::Offscreen;
    struct Step {
        const char* what;
        std::vector<std::pair<std::string, double>> taps;  // the last one is timed
    };
    const Step steps[] = {
        {"open the menu window", {{"menuBtn", 1.0}}},
        {"travel to the garden", {{"menuBtn", 1.0}, {"gardenBtn", 1.5}}},
        {"open the lounge shop", {{"menuBtn", 1.0}, {"shopBtn", 1.0}, {"loungeBtn", 1.5}}},
    };
    for (const Step& step : steps) {
        Open(scene, pixels);
        for (int i = 0; i < 60; ++i) Frame(scene.harness().GetApp());
        double longest = 0;
        for (const auto& [tap, seconds] : step.taps) longest = LongestFrame(scene, tap, seconds);
        std::printf("%-34s longest frame %8.3f ms (%s)\n", step.what, longest, gl ? "OpenGL" : "null");
    }
}

// A line of /proc/self/status, in megabytes ("VmHWM": the peak so far).
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    }
    return 0;
}

void Memory(GameSceneHarness& scene) {
    Open(scene, Harness::Pixels::Offscreen);
    engine::App& app = scene.harness().GetApp();
    auto& renderer = static_cast<engine::SdlRenderer&>(app.GetRenderer());
    auto settle = [&] {
        for (int i = 0; i < 90; ++i) Frame(app);
    };
    settle();
    std::printf("%-22s %10s %12s %10s\n", "after", "RSS (MB)", "textures (MB)", "+textures");
    double textures = 0;
    auto report = [&](const char* where) {
        const double now = renderer.SpriteTextureBytes() / 1048576.0;
        std::printf("%-22s %10.1f %12.1f %10.1f\n", where, StatusMegabytes("VmRSS"), now, now - textures);
        textures = now;
    };
    report("the lounge");
    const std::pair<const char*, std::vector<const char*>> visits[] = {
        {"the garden", {"menuBtn", "gardenBtn"}},   {"the bedroom", {"menuBtn", "bedroomBtn"}},
        {"the rooftop", {"menuBtn", "rooftopBtn"}}, {"the food floor", {"catFoodFloorBtn"}},
        {"back in the lounge", {"menuBtn", "loungeBtn"}}, {"the lounge shop", {"menuBtn", "shopBtn", "loungeBtn"}},
    };
    for (const auto& [where, taps] : visits) {
        for (const char* tap : taps) {
            scene.harness().Tap(tap);
            settle();
        }
        report(where);
    }
    std::printf("peak RSS %.1f MB (the process: art, content and one scene)\n", StatusMegabytes("VmHWM"));
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes, beside any profile output
    const bool memory = argc > 1 && std::string(argv[1]) == "--memory";
    const int frames = argc > 1 && !memory ? std::atoi(argv[1]) : 3000;
    if (frames <= 0) return 2;
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    GameSceneHarness scene;
    FurnishForSnow(scene);
    if (memory) {
        Memory(scene);
        return 0;
    }
    for (Harness::Pixels pixels : {Harness::Pixels::None, Harness::Pixels::Offscreen}) SteadyFrames(scene, pixels, frames);
    for (Harness::Pixels pixels : {Harness::Pixels::None, Harness::Pixels::Offscreen}) Hitches(scene, pixels);
    return 0;
}
