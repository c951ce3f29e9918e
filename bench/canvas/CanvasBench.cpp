// The signboard canvas at 1280x720 with a 32-pixel round dab: the frames of a
// stroke, the end of a stroke (snapshot and step cache), and undo plus redo.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/drawing/DrawController.h"
#include "support/TempFolder.h"

namespace {

using catnook::DrawController;
using catnook::DrawInput;

constexpr int kWidth = 1280, kHeight = 720;

engine::Image RoundDab(int side) {
    engine::Image dab{side, side, {}};
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const auto a = static_cast<uint8_t>(std::clamp((r - d) * 255.0f, 0.0f, 255.0f));
            dab.rgba.insert(dab.rgba.end(), {255, 255, 255, a});
        }
    return dab;
}

struct Board {
    Board() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        sprites.RegisterImage("dab", RoundDab(32));
        draw = world.CreateObject("draw")->AddComponent<DrawController>(input, storage, sprites);
        draw->drawCam.SetViewport(kWidth, kHeight);
        draw->brushData = {catnook::BrushData{"dab", 0.05f, 0.01f, 20.0f}};
        draw->size = 1.0f;  // 32 reference pixels = 32 canvas pixels at 1280x720
        draw->SetUpIm();
    }
    ~Board() { engine::Log::SetSink({}); }

    void Frame(engine::Vec2 at, bool pressed, bool released) {
        DrawInput in;
        in.pointer = at;
        in.pressed = pressed;
        in.held = !released;
        in.released = released;
        in.pressedOnDrawingArea = pressed;
        in.deltaTime = 1.0f / 60.0f;
        draw->Step(in);
    }
    // A point of a wavy stroke across the board.
    static engine::Vec2 Along(int i, int n) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        return {-5.5f + 11.0f * t, 2.5f * std::sin(t * 12.0f)};
    }

    testing_support::TempFolder folder;
    engine::Storage storage{folder.path(), testing_support::FastStorage()};
    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    engine::Input input;
    DrawController* draw = nullptr;
};

// The frames of one stroke of N pointer positions (no release): what a player
// pays while the finger moves.
void BM_StrokeFrames(benchmark::State& state) {
    Board board;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        board.Frame(Board::Along(0, n), true, false);
        for (int i = 1; i < n; ++i) board.Frame(Board::Along(i, n), false, false);
        state.PauseTiming();
        board.Frame(Board::Along(n, n), false, true);
        state.ResumeTiming();
    }
    // Seconds per frame of the stroke.
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StrokeFrames)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Lifting the finger: the snapshot for undo and the step cache written as PNG.
void BM_StrokeEnd(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        state.PauseTiming();
        board.Frame(Board::Along(0, 10), true, false);
        for (int i = 1; i < 10; ++i) board.Frame(Board::Along(i, 10), false, false);
        state.ResumeTiming();
        board.Frame(Board::Along(10, 10), false, true);
    }
}
BENCHMARK(BM_StrokeEnd)->Unit(benchmark::kMillisecond);

// One undo and one redo with a full ring.
void BM_UndoRedo(benchmark::State& state) {
    Board board;
    for (int s = 0; s < 4; ++s) {
        board.Frame(Board::Along(s, 4), true, false);
        board.Frame(Board::Along(s + 1, 4), false, false);
        board.Frame(Board::Along(s + 1, 4), false, true);
    }
    for (auto _ : state) {
        board.draw->Undo();
        board.draw->Redo();
    }
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
