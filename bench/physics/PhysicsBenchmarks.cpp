// One frame (World::Step at 60 frames a second: one fixed step) of a scene
// with many bodies, and one tap's point query among them.
//   Flying: claws flung and spinning, touching nothing (game 1 at its busiest).
//   Pile:   boxes and balls dropped into a walled box, settling on each other
//           (many contacts; measured after two seconds, still jostling).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/CircleCollider.h"
#include "engine/scene/EdgeCollider.h"
#include "engine/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Scene {
    engine::SpriteLibrary sprites;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(sprites);
    engine::Input input;

    void Frame() {
        world->Step(kFrame, input);
        input.BeginFrame();
    }
    engine::GameObject* Body(engine::Vec2 at, engine::BodyType type = engine::BodyType::Dynamic) {
        engine::GameObject* o = world->CreateObject("body");
        o->SetPosition(at);
        o->AddComponent<engine::Rigidbody>(type);
        return o;
    }
};

void Flying(Scene& s, int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* claw = s.Body({-6.0f + 12.0f * i / count, static_cast<float>(i % 5)});
        claw->AddComponent<engine::BoxCollider>(engine::Vec2{0.15f, 0.3f})->SetLayer(1);
        claw->GetComponent<engine::BoxCollider>()->SetCollidesWith(1u << 0);  // claws pass through each other
        auto* body = claw->GetComponent<engine::Rigidbody>();
        body->ApplyImpulse({(i % 2 ? 0.02f : -0.02f), 0.03f});
        body->ApplyAngularImpulse(0.0005f);
    }
}

void Pile(Scene& s, int count) {
    engine::GameObject* walls = s.Body({0, 0}, engine::BodyType::Static);
    walls->AddComponent<engine::EdgeCollider>(std::vector<engine::Vec2>{{-6, 30}, {-6, -3.5f}, {6, -3.5f}, {6, 30}});
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = s.Body({-5.5f + 0.5f * (i % 22), -3.0f + 0.5f * (i / 22)});
        if (i % 2) {
            o->AddComponent<engine::CircleCollider>(0.2f);
        } else {
            o->AddComponent<engine::BoxCollider>(engine::Vec2{0.4f, 0.4f});
        }
    }
    for (int i = 0; i < 120; ++i) s.Frame();
}

void PhysicsFrameFlying(benchmark::State& state) {
    Scene s;
    Flying(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.world->Physics().SetGravity({0, 0});  // they stay in flight however long the run
        s.Frame();
    }
    state.counters["bodies"] = static_cast<double>(state.range(0));
}

void PhysicsFramePile(benchmark::State& state) {
    Scene s;
    Pile(s, static_cast<int>(state.range(0)));
    for (auto _ : state) s.Frame();
    state.counters["bodies"] = static_cast<double>(state.range(0));
}

// A frame with no body at all, against which the others are read.
void PhysicsFrameEmpty(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.Frame();
}

void PointQueryAmongBodies(benchmark::State& state) {
    Scene s;
    Pile(s, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(s.world->QueryPoint({0, -3}));
    state.counters["bodies"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(PhysicsFrameEmpty);
BENCHMARK(PhysicsFrameFlying)->Arg(20)->Arg(100)->Arg(500);
BENCHMARK(PhysicsFramePile)->Arg(20)->Arg(100)->Arg(500);
BENCHMARK(PointQueryAmongBodies)->Arg(100)->Arg(500);
BENCHMARK_MAIN();
