// SaveLocalData (with and without syncs) and LoadDataOffline of a house with
// every slot furnished, 30 cats and 15 visitors. Run from the build folder:
//   bench/save/bench_save --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "support/FullHouse.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace {

// The slot counts of the shipped areas.
catnook::GameManager::Settings ShippedSettings() {
    catnook::GameManager::Settings settings;
    settings.loungeSlots = 26;
    settings.gardenSlots = 16;
    settings.bedroomSlots = 16;
    settings.rooftopSlots = 16;
    return settings;
}

engine::Storage::Options WithSyncs(bool durable) {
    engine::Storage::Options options;
    options.durable = durable;
    return options;
}

void Save(benchmark::State& state) {
    // Swallows log output so that writing it does not enter the timings; an empty sink is set
    // again at the end.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    // Declared before the storage, so the storage is destroyed first and the folder after it.
    testing_support::TempFolder folder;
    engine::Storage storage(folder.path(), WithSyncs(state.range(0) != 0));
    catnook::GameManager game(storage, ShippedSettings());
    game.Init();
    testing_support::FurnishFullHouse(game.state());
    for (auto _ : state) {
        if (!game.SaveLocalData()) state.SkipWithError("the save failed");
    }
    engine::Log::SetSink({});
}
// Argument 1 runs with durable on and 0 with it off. Real time is used because waiting for a disk
// sync takes wall time but hardly any CPU time.
BENCHMARK(Save)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void Load(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    testing_support::TempFolder folder;
    engine::Storage storage(folder.path());
    {
        catnook::GameManager game(storage, ShippedSettings());
        game.Init();
        testing_support::FurnishFullHouse(game.state());
        game.SaveLocalData();
    }
    for (auto _ : state) {
        // A fresh manager for each pass means no load finds data left in memory by the one before;
        // its construction and destruction are part of the measured time.
        catnook::GameManager game(storage, ShippedSettings());
        game.LoadDataOffline();
        benchmark::DoNotOptimize(game.PlayerUnlockCat().data());
    }
    engine::Log::SetSink({});
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
