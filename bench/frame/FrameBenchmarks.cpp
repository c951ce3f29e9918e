// Frame cost of the engine against a bare SDL loop drawing the same picture,
// in the same run. The SDL benchmarks use whatever SDL_VIDEODRIVER says
// (unset: the offscreen driver with OpenGL; under xvfb-run set it to x11).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "BareNullLoop.h"
#include "BareSdlLoop.h"
#include "EngineScene.h"
#include "InterfaceScene.h"
#include "PortraitScene.h"
#include "engine/app/App.h"
#include "engine/render/SdlRenderer.h"

namespace {

using namespace engine;

constexpr const char* kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

enum class Part { StepAndDraw, StepOnly, DrawOnly };

using StartBench = std::unique_ptr<App> (*)(DisplayMode, SpriteLibrary&);

void EngineFrame(benchmark::State& state, DisplayMode mode, Part part = Part::StepAndDraw,
                 StartBench start = StartEngineBench) {
    SpriteLibrary sprites;
    const std::unique_ptr<App> app = start(mode, sprites);
    for (auto _ : state) {
        if (part != Part::DrawOnly) app->StepFrame(1.0f / 60.0f);
        if (part != Part::StepOnly) app->Draw();
    }
    if (auto* sdl = dynamic_cast<SdlRenderer*>(&app->GetRenderer())) state.SetLabel(sdl->BackendName());
}

void BareFrameNull(benchmark::State& state) {
    BareNullLoop loop;
    for (auto _ : state) {
        const DrawList& list = loop.Frame();
        benchmark::DoNotOptimize(list.items.data());
        benchmark::ClobberMemory();
    }
}

void BareFrameSdl(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, 0);
    {
        BareSdlLoop loop(window, CATNOOK_BENCH_BALL_SVG, kFont);
        for (int i = 0; i < 5; ++i) loop.Frame();
        for (auto _ : state) loop.Frame();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void EngineFrameNull(benchmark::State& state) { EngineFrame(state, DisplayMode::None); }
void EngineFrameSdl(benchmark::State& state) { EngineFrame(state, DisplayMode::Offscreen); }
// Where the null frame's time goes: the world's step, and building plus submitting the draw list.
void EngineStepNull(benchmark::State& state) { EngineFrame(state, DisplayMode::None, Part::StepOnly); }
void EngineDrawNull(benchmark::State& state) { EngineFrame(state, DisplayMode::None, Part::DrawOnly); }
// The interface scene: windows of rows over the house, most of the frame in the canvas walk.
void InterfaceFrameNull(benchmark::State& state) {
    EngineFrame(state, DisplayMode::None, Part::StepAndDraw, StartInterfaceBench);
}
void InterfaceDrawNull(benchmark::State& state) {
    EngineFrame(state, DisplayMode::None, Part::DrawOnly, StartInterfaceBench);
}

// The benchmark scene with rig portraits in the interface (a window of
// cats or a visitor's portrait), with (sorted:1) or without (sorted:0) a
// sorting group on each: the difference is what the sorting groups cost a frame.
constexpr int kPortraits = 4;

void EnginePortraitsNull(benchmark::State& state, Part part) {
    SpriteLibrary sprites;
    const std::unique_ptr<App> app = StartEngineBench(DisplayMode::None, sprites);
    const RigData rig = BenchPortraitRig("bench/ball");
    AddBenchPortraits(*app->CurrentWorld(), rig, kPortraits, state.range(0) != 0);
    for (auto _ : state) {
        if (part != Part::DrawOnly) app->StepFrame(1.0f / 60.0f);
        if (part != Part::StepOnly) app->Draw();
    }
}
void EngineFramePortraitsNull(benchmark::State& state) { EnginePortraitsNull(state, Part::StepAndDraw); }
void EngineDrawPortraitsNull(benchmark::State& state) { EnginePortraitsNull(state, Part::DrawOnly); }

}  // namespace

BENCHMARK(EngineFramePortraitsNull)->ArgName("sorted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineDrawPortraitsNull)->ArgName("sorted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrameNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFrameNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineStepNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineDrawNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceFrameNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceDrawNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrameSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareFrameSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
