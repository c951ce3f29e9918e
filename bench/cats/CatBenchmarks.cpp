// 30 house cats re-placed in the shipped lounge with a piece of furniture on
// every slot it can hold: what one CatController::PutCat costs (returning
// every figure to the pool, then seating each cat on furniture or the floor).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/SpriteFolder.h"
#include "engine/scene/World.h"
#include "game/areas/AreaQueries.h"
#include "game/common/Extension.h"
#include "game/common/Poolers.h"
#include "game/scene/CheckedContent.h"
#include "game/pets/Cat.h"
#include "game/pets/CatController.h"
#include "game/pets/CatPoses.h"
#include "support/RecordingController.h"
#include "support/TestGame.h"

namespace {

using namespace catnook;

constexpr int kCats = 30;

// The lounge's seats, answered from its slots as the areas answer them.
class FurnishedLounge : public testing_support::RecordingController {
public:
    // Both arguments are kept by reference, so the data and the slot vector must outlive this
    // object, and a later change to the slots shows in the next seat query.
    FurnishedLounge(const MainHomeData& data, std::vector<ItemInMap>& slots) : data_(data), slots_(slots) {}
    using RecordingController::PutCat;
    // The lambda hands AreaQueries::PutCat each piece's own isHasCat flag. The using line above
    // keeps the base class's other PutCat overloads callable, since this override would otherwise
    // hide them.
    std::optional<CatPositionInMap> PutCat() override {
        return AreaQueries::PutCat(slots_, data_, [](const VisualItem& item) { return item.isHasCat; });
    }

private:
    const MainHomeData& data_;
    std::vector<ItemInMap>& slots_;
};

// Members are initialised in the order they are declared and destroyed in reverse. The cat
// template reads the rig from checked and takes input, so both must stay above it, and sprites
// must stay above the world built on it.
struct House {
    engine::SpriteLibrary sprites;
    CheckedContent checked;
    testing_support::TestGame game;
    std::unique_ptr<engine::World> world;
    engine::Input input;
    Prefab visualTemplate = VisualItem::Template();
    Prefab catTemplate = Cat::Template(checked.content.catRig, input,
                                       {"cats/bubbles/hungry", "cats/bubbles/leaving", "cats/bubbles/game_ready"});
    std::vector<ItemInMap> slots;
    std::unique_ptr<FurnishedLounge> lounge;
    // Not owned: it comes from AddComponent on an object in the world, so it must not be used once
    // the world is gone.
    CatController* controller = nullptr;

    // Poolers is started before Furnish spawns the first visual, and the controller gets its
    // templates, floor areas and lounge before its OnStart runs.
    House() : checked(CheckedContent::Load(CATNOOK_SOURCE_CONTENT_DIR, CatSeatPoseNames())) {
        const std::filesystem::path content = CATNOOK_SOURCE_CONTENT_DIR;
        engine::LoadSpriteFolder(sprites, content / "art");
        world = std::make_unique<engine::World>(sprites);
        world->CreateObject("Poolers")->AddComponent<Poolers>()->OnStart();
        const LoungeContent& l = checked.content.lounge;
        Furnish(l);
        lounge = std::make_unique<FurnishedLounge>(l.visualData, slots);

        controller = world->CreateObject("CatController")->AddComponent<CatController>();
        controller->catItem = &catTemplate;
        controller->floorContent = world->CreateObject("floorContent");
        controller->skeletonData = CatSkeletonData::FromRig(checked.content.catRig);
        controller->skeletonCanPutOnFloors = {0, 1, 2, 4};
        controller->putAreas = {{-3, -3.3f, 8, 4, 60}, {-6.3f, -3.3f, 3, 4, 60}, {4.2f, -3.3f, 3, 4, 60}};
        controller->areaControllers[static_cast<size_t>(AreaType::Main)] = lounge.get();
        controller->OnStart();
        // These cats join the list only after OnStart has run, so the timed PutCat is the first
        // call here that can place them. The first field cycles through 0 to 13, so with 30 cats
        // the values 0 and 1 occur three times and the others twice.
        for (int i = 0; i < kCats; ++i)
            game.game().PlayerUnlockCat().push_back(
                {i % 14, 1000, PlayerCatState::Full, 0, 0, {{0, 1, 2}, {i % 3 - 1, 50, 50}}, false});
    }

    // Every item type with seats on the first of its positions whose
    // footprint is still free, until the map is full.
    void Furnish(const LoungeContent& l) {
        // One empty record per map slot, so that a slot number can index the vector directly.
        slots.assign(static_cast<size_t>(l.map.Count()), {});
        for (size_t t = 0; t < l.visualData.data.size(); ++t) {
            const auto& type = l.visualData.data[t];
            if (type.positions.empty()) continue;
            // Position p is one index into posIds, bearings and posCanPuts alike, so the three
            // lists must run in parallel.
            for (size_t p = 0; p < type.posIds.size(); ++p) {
                const auto& footprint = type.bearings[p].posConfigOnPuts;
                bool free = true;
                // HasSlot comes before the lookup because a footprint may name a slot the map
                // lacks, which would index past the vector. One missing or occupied slot rules the
                // whole position out.
                for (int s : footprint) free = free && l.map.HasSlot(s) && !slots[static_cast<size_t>(s)].isHasItem;
                if (!free) continue;
                auto* visual = Extension::Cast<VisualItem>(Extension::Spawn(visualTemplate));
                // Needs at least one icon for the type, and a posId that is a valid index into
                // mapPos.
                visual->OnSpawn(type.icons[0], l.map.mapPos[static_cast<size_t>(type.posIds[p])].layerOrder,
                                type.posIds[p]);
                visual->Object().SetPosition(type.posCanPuts[p]);
                // Each covered slot gets the same record and the same visual. A piece with posId 4
                // covering slots 4 and 5 stores posId 4 and one shared pointer in both, so they
                // read as a single piece.
                for (int s : footprint)
                    slots[static_cast<size_t>(s)] = {true, static_cast<int>(t), 0, type.posIds[p], visual};
                // At most one piece per type; a type whose positions are all blocked gets none.
                break;
            }
        }
    }
};

// The house is built outside the timed loop, so loading and furnishing are not measured.
// Iterations share one house, so each PutCat after the first starts from the placement the
// previous one left.
void CatPutCat30Cats(benchmark::State& state) {
    House house;
    for (auto _ : state) {
        house.controller->PutCat();
        benchmark::DoNotOptimize(house.controller->putPosition.data());
    }
    // Plain counts, not rates, read once after the loop, so they show how the cats were split when
    // timing ended.
    state.counters["onFurniture"] = static_cast<double>(house.controller->putPosition.size());
    state.counters["onFloor"] = static_cast<double>(house.controller->floorPutPositions.size());
}

}  // namespace

BENCHMARK(CatPutCat30Cats)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
