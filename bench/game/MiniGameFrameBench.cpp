// The first three minigames at their busiest against the lounge they are
// opened from, frame by frame (a step with the frame's pointer, then the draw
// list built and submitted), on the null renderer and on the off-screen
// OpenGL one, in a house that just moved in (the lounge, its first furniture
// and a cat):
//   claws  a claw cut every few frames, nine of them, each flying for its two
//          seconds; the round starts again until the frames are run
//   rub    the sponge moving every frame, row by row across the pictures, for
//          the game's whole 20 seconds; also the pixels each frame cleared and
//          the brush pixels it looked at
//   spots  a spot or the cat off the spots tapped every half second, the
//          poses changing every 3 seconds
// Run from the build folder:
//   bench/game/bench_minigames [FRAMES]   (1200 a measure unless given)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "GameFrames.h"
#include "engine/core/Log.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/rub/MiniGame2Controller.h"
#include "game/minigames/spots/MiniGame3Controller.h"
#include "game/minigames/spots/StatePosition.h"
#include "game/pets/CatController.h"
#include "support/GameSceneHarness.h"
#include "support/MoveIn.h"

namespace {

using engine::Harness;
using engine::Vec2;
using testing_support::GameSceneHarness;

// A frame's pointer: where it is and whether it goes down, moves or comes up.
struct Pointer {
    enum class Does { Nothing, Down, Move, Up } does = Does::Nothing;
    Vec2 world;
};

// The pointer at a world point of the running scene, in the output's pixels.
Vec2 ToOutput(engine::App& app, Vec2 world) {
    const engine::PixelRect frame = app.ScreenFrame();
    engine::World& scene = *app.CurrentWorld();
    scene.SetScreenSize(frame.w, frame.h);
    return scene.Camera().WorldToScreen(world) + Vec2{static_cast<float>(frame.x), static_cast<float>(frame.y)};
}

std::chrono::steady_clock::duration TimedFrame(engine::App& app, const Pointer& pointer) {
    const Vec2 at = pointer.does == Pointer::Does::Nothing ? Vec2{} : ToOutput(app, pointer.world);
    return Timed([&] {
        Frame(app, [&](engine::Input& input) {
            switch (pointer.does) {
                case Pointer::Does::Down: input.PointerDown(at); break;
                case Pointer::Does::Move: input.PointerMove(at); break;
                case Pointer::Does::Up: input.PointerUp(at); break;
                case Pointer::Does::Nothing: break;
            }
        });
    });
}

// A fresh start of the moved-in house, drawing with `pixels`, no frame cap,
// settled in the lounge.
catnook::GameManager& Open(GameSceneHarness& scene, Harness::Pixels pixels) {
    scene.Pixels(pixels);
    catnook::GameManager& g = scene.Restart();
    scene.harness().GetApp().SetFramePacing(engine::FramePacing::Unlimited);
    scene.harness().Advance(1.0);
    for (int i = 0; i < 120; ++i) Frame(scene.harness().GetApp());  // every picture rasterised
    return g;
}

// From the lounge into game `index` (0: claws, 1: rub, 2: spots), as a tap
// on the cat's play bubble does; returns once the game runs.
void Play(GameSceneHarness& scene, int index) {
    catnook::PlayerCat& cat = scene.game().PlayerUnlockCat().front();
    cat.game = {{0, 1, 2}, {0, 0, 0}};
    catnook::CatController::ins->onShowMinigames.Invoke(cat);
    Harness& h = scene.harness();
    h.Advance(0.3);
    h.Tap("playBtn" + std::to_string(index));
    h.Advance(1.1);
    if (h.Find("tutCloseBtn")) {
        h.Tap("tutCloseBtn");
        h.Advance(0.3);
    }
    h.Advance(3.1);
    if (!catnook::MiniGame::ins->GetController()->IsOnGame()) {
        std::fprintf(stderr, "minigame %d does not run\n", index + 1);
        std::exit(1);
    }
}

Vec2 Unit(Vec2 v) { return v * (1.0f / v.Length()); }

// Claws: swipes across claw after claw, two frames a swipe and two between,
// then the flight of the last; nine claws, so the round never ends in a win.
FrameTimes Claws(GameSceneHarness& scene, Harness::Pixels pixels, int frames) {
    FrameTimes times;
    while (static_cast<int>(times.Count()) < frames) {
        Open(scene, pixels);
        Play(scene, 0);
        engine::App& app = scene.harness().GetApp();
        for (int k = 0; k < 9 && static_cast<int>(times.Count()) < frames; ++k) {
            engine::GameObject& claw = *scene.harness().Find((k < 5 ? "leftClaw" : "rightClaw") + std::to_string(k % 5));
            const Vec2 on = claw.Position() + Unit(claw.WorldMatrix().ApplyVector({0, 1})) * 0.35f;
            const Vec2 across = Unit(claw.WorldMatrix().ApplyVector({1, 0})) * 0.1f;
            const Pointer swipe[] = {{Pointer::Does::Down, on},
                                     {Pointer::Does::Move, on + across * 0.5f},
                                     {Pointer::Does::Move, on + across},
                                     {Pointer::Does::Up, on + across},
                                     {},
                                     {}};
            for (const Pointer& p : swipe) times.Add(TimedFrame(app, p));
        }
        for (int i = 0; i < 130 && static_cast<int>(times.Count()) < frames; ++i) times.Add(TimedFrame(app, {}));
    }
    return times;
}

// Rub: row after row across each picture, the sponge a sixth of a picture's
// width further each frame, held down the whole game long.
FrameTimes Rub(GameSceneHarness& scene, Harness::Pixels pixels, int frames) {
    FrameTimes times;
    std::vector<int> cleared;
    std::vector<double> examined;
    while (static_cast<int>(times.Count()) < frames) {
        Open(scene, pixels);
        Play(scene, 1);
        engine::App& app = scene.harness().GetApp();
        auto& rub = *dynamic_cast<catnook::MiniGame2Controller*>(catnook::MiniGame::ins->GetController());
        std::vector<Vec2> path;
        for (int picture = 0; picture < 4; ++picture) {
            engine::GameObject& cover = *scene.harness().Find("picture" + std::to_string(picture));
            const Vec2 half = cover.GetComponent<engine::SpriteRenderer>()->Size() * cover.LocalScale().x * 0.5f;
            const Vec2 c = cover.Position();
            bool rightwards = true;
            for (float y = c.y - half.y; y <= c.y + half.y; y += 0.3f, rightwards = !rightwards) {
                for (int i = 0; i <= 6; ++i) {
                    const float t = static_cast<float>(rightwards ? i : 6 - i) / 6.0f;
                    path.push_back({c.x - half.x + 2 * half.x * t, y});
                }
            }
        }
        const float brush = static_cast<float>(2 * rub.size + 1) * static_cast<float>(2 * rub.size + 1);
        times.Add(TimedFrame(app, {Pointer::Does::Down, path.front()}));
        for (size_t i = 1; rub.IsOnGame() && static_cast<int>(times.Count()) < frames; ++i) {
            const Vec2 from = path[(i - 1) % path.size()], to = path[i % path.size()];
            const int before = rub.curPoint;
            times.Add(TimedFrame(app, {Pointer::Does::Move, to}));
            cleared.push_back(rub.curPoint - before);
            const float steps = std::max(1.0f, std::ceil((to - from).Length() / catnook::MiniGame2Controller::kStrokeStep));
            examined.push_back(steps * brush);
        }
        times.Add(TimedFrame(app, {Pointer::Does::Up, path.front()}));
    }
    double clearedSum = 0, examinedSum = 0;
    int clearedMax = 0;
    for (int c : cleared) clearedSum += c, clearedMax = std::max(clearedMax, c);
    for (double e : examined) examinedSum += e;
    std::printf("rub: pixels cleared a frame %.0f on average, %d at most; brush pixels looked at a frame %.0f on average\n",
                clearedSum / static_cast<double>(cleared.size()), clearedMax,
                examinedSum / static_cast<double>(examined.size()));
    return times;
}

// Spots: every half second a tap, on a spot of the pose shown or on the cat
// off its spots, four of each, so the round ends in neither result.
FrameTimes Spots(GameSceneHarness& scene, Harness::Pixels pixels, int frames) {
    FrameTimes times;
    while (static_cast<int>(times.Count()) < frames) {
        Open(scene, pixels);
        Play(scene, 2);
        engine::App& app = scene.harness().GetApp();
        auto& spots = *dynamic_cast<catnook::MiniGame3Controller*>(catnook::MiniGame::ins->GetController());
        auto offTheSpots = [&]() -> std::optional<Vec2> {
            for (float y = -2.0f; y < 2.0f; y += 0.1f)
                for (float x = -3.0f; x < 3.0f; x += 0.1f) {
                    bool cat = false, spot = false;
                    for (engine::Collider* c : app.CurrentWorld()->QueryPoint({x, y})) {
                        cat = cat || c->Tag() == catnook::MiniGame3Controller::kCatTag;
                        spot = spot || c->Tag() == catnook::MiniGame3Controller::kSpotTag;
                    }
                    if (cat && !spot) return Vec2{x, y};
                }
            return std::nullopt;
        };
        for (int tap = 0; tap < 8 && spots.IsOnGame() && static_cast<int>(times.Count()) < frames; ++tap) {
            std::optional<Vec2> at;
            if (tap % 2 == 0) {
                for (engine::GameObject* spot : spots.ShownSet().cols)
                    if (spot->ActiveSelf() && !at) at = spot->Position();
            } else {
                at = offTheSpots();
            }
            if (at) {
                times.Add(TimedFrame(app, {Pointer::Does::Down, *at}));
                times.Add(TimedFrame(app, {Pointer::Does::Up, *at}));
            }
            for (int i = 0; i < 28; ++i) times.Add(TimedFrame(app, {}));
        }
    }
    return times;
}

FrameTimes Lounge(GameSceneHarness& scene, Harness::Pixels pixels, int frames) {
    Open(scene, pixels);
    FrameTimes times;
    for (int i = 0; i < frames; ++i) times.Add(TimedFrame(scene.harness().GetApp(), {}));
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int frames = argc > 1 ? std::atoi(argv[1]) : 1200;
    if (frames <= 0) return 2;
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    GameSceneHarness scene;
    scene.Start();
    scene.harness().Advance(0.5);
    testing_support::MoveIn(scene.harness());
    scene.harness().Advance(1.0);
    scene.Quit();

    using Measure = FrameTimes (*)(GameSceneHarness&, Harness::Pixels, int);
    const std::pair<const char*, Measure> measures[] = {
        {"claws, claws in flight", &Claws}, {"rub, sponge moving", &Rub}, {"spots, tapping", &Spots}};
    for (Harness::Pixels pixels : {Harness::Pixels::None, Harness::Pixels::Offscreen}) {
        const bool gl = pixels == Harness::Pixels::Offscreen;
        std::printf("%s\n", gl ? "off-screen OpenGL (step, draw, glFinish)" : "null renderer (step + draw list)");
        FrameTimes::Header();
        const FrameTimes lounge = Lounge(scene, pixels, frames);
        lounge.Print("lounge, idle");
        for (const auto& [what, measure] : measures) {
            const FrameTimes game = measure(scene, pixels, frames);
            game.Print(what);
            std::printf("%-34s p50 %.2fx, p99 %.2fx the lounge's\n", "", game.Quantile(0.5) / lounge.Quantile(0.5),
                        game.Quantile(0.99) / lounge.Quantile(0.99));
        }
        std::printf("\n");
    }
    return 0;
}
