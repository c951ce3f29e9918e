// Frame cost of the engine against a bare SDL loop drawing the same picture,
// in the same run. The SDL benchmarks use whatever SDL_VIDEODRIVER says
// (unset: the offscreen driver with OpenGL; under xvfb-run set it to x11).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "BareSdlLoop.h"
#include "BenchScene.h"
#include "EngineScene.h"
#include "engine/app/App.h"
#include "engine/render/SdlRenderer.h"

namespace {

using namespace engine;

constexpr const char* kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

enum class Part { StepAndDraw, StepOnly, DrawOnly };

void EngineFrame(benchmark::State& state, DisplayMode mode, Part part = Part::StepAndDraw) {
    SpriteLibrary sprites;
    const SpriteId ball = RegisterBenchBall(sprites);
    App app(mode, sprites);
    app.RegisterScene("Bench", [ball](SceneLoad& load) { BuildEngineBenchScene(load.GetWorld(), ball); });
    app.LoadScene("Bench");
    for (int i = 0; i < 5; ++i) {  // warm the caches
        app.StepFrame(1.0f / 60.0f);
        app.Draw();
    }
    for (auto _ : state) {
        if (part != Part::DrawOnly) app.StepFrame(1.0f / 60.0f);
        if (part != Part::StepOnly) app.Draw();
    }
    if (auto* sdl = dynamic_cast<SdlRenderer*>(&app.GetRenderer())) state.SetLabel(sdl->BackendName());
}

// The bare loop's update and the draw items it would hand a renderer, with no scene around them.
void BareFrameNull(benchmark::State& state) {
    struct Sprite {
        float x, y, vx, vy, angle, spin, scale, alpha;
    };
    std::vector<Sprite> sprites;
    for (int i = 0; i < BenchScene::kSprites; ++i) {
        const auto m = BenchScene::SpriteMotion(i);
        sprites.push_back({m.x, m.y, m.vx, m.vy, 0, m.spin, m.scale, m.alpha});
    }
    DrawList list;
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        list.Clear();
        for (Sprite& s : sprites) {
            s.x += s.vx * dt * 100;
            s.y += s.vy * dt * 100;
            if (s.x < 0 || s.x > 1280) s.vx = -s.vx;
            if (s.y < 0 || s.y > 720) s.vy = -s.vy;
            s.angle += s.spin * dt;
            DrawItem item;
            item.sprite = 1;
            item.transform = Affine::TRS({s.x, s.y}, -s.angle, {s.scale * 100, -s.scale * 100});
            item.size = {0.8f, 0.8f};
            item.color = Color{1, 1, 1, s.alpha};
            list.items.push_back(std::move(item));
        }
        for (int i = 0; i < BenchScene::kTexts; ++i) {
            const auto p = BenchScene::TextPlacement(i);
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.transform = Affine::TRS({p.x, p.y}, 0, {100, -100});
            item.text = BenchScene::TextOf(i);
            item.fontSize = 0.22f;
            list.items.push_back(std::move(item));
        }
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

}  // namespace

BENCHMARK(EngineFrameNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFrameNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineStepNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineDrawNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrameSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareFrameSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
