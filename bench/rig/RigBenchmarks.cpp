// A room of 30 cats in all their poses: what one frame of animating
// (World::Step) and of building the draw list costs, and what showing a
// pooled figure anew (skin, pose) costs, as the re-placement does 30 times.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/SpriteFolder.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/World.h"
#include "game/content/ContentError.h"
#include "game/content/ContentReader.h"
#include "game/content/RigDataLoader.h"

namespace {

constexpr int kCats = 30;

// The animations are handed the address of rig, so a Room must stay where it was built. Members
// are destroyed in reverse order, which takes the world down before the rig and the sprites.
struct Room {
    engine::SpriteLibrary sprites;
    engine::RigData rig;
    std::unique_ptr<engine::World> world;
    std::vector<engine::RigAnimation*> cats;
    engine::Input input;

    Room() {
        const std::filesystem::path content = CATNOOK_SOURCE_CONTENT_DIR;
        engine::LoadSpriteFolder(sprites, content / "art");
        const auto refs = catnook::ContentReferences::FromLibrary(sprites, {});
        catnook::ContentReader reader(content, "rigs/cat.json", refs);
        rig = catnook::ReadRigData(reader);
        reader.ThrowIfProblems();
        world = std::make_unique<engine::World>(sprites);
        for (int i = 0; i < kCats; ++i) {
            engine::GameObject* o = world->CreateObject("cat");
            // Spreads the row from x = -6 to 5.6 for cats 0 to 29, with heights repeating every
            // seven cats between -2 and -1.4.
            o->SetPosition({-6.0f + 0.4f * i, -2.0f + 0.1f * (i % 7)});
            auto* anim = o->AddComponent<engine::RigAnimation>();
            anim->SetRig(&rig);
            cats.push_back(anim);
            Show(i);
        }
    }
    // Skins and poses wrap round by modulo, so the rig needs at least one of each. The second
    // argument to Play differs per cat, from 0 up to 29/30 (cat 15 gets 0.5), so cats sharing a
    // pose do not start alike.
    void Show(int i) {
        cats[i]->SetSkin(rig.skins[i % rig.skins.size()].name);
        cats[i]->Play(static_cast<int>(i % rig.poses.size()), i / float(kCats));
        cats[i]->SetSortingOrder(i);
    }
};

void RigStep30Cats(benchmark::State& state) {
    Room room;
    for (auto _ : state) {
        room.world->Step(1.0f / 60, room.input);
        room.input.BeginFrame();
    }
}

void RigDrawList30Cats(benchmark::State& state) {
    Room room;
    // Kept outside the loop and cleared for each pass, so the same list object is refilled every
    // time.
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        room.world->BuildDrawList(list, 1280, 720);
        benchmark::DoNotOptimize(list.items.data());
    }
}

// One iteration shows all 30 cats, so the time is for the whole room; divide by 30 for a single
// figure. The world is not stepped in between.
void RigShow30Cats(benchmark::State& state) {
    Room room;
    for (auto _ : state)
        for (int i = 0; i < kCats; ++i) room.Show((i + static_cast<int>(state.iterations())) % kCats);
}

}  // namespace

BENCHMARK(RigStep30Cats)->Unit(benchmark::kMicrosecond);
BENCHMARK(RigDrawList30Cats)->Unit(benchmark::kMicrosecond);
BENCHMARK(RigShow30Cats)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
