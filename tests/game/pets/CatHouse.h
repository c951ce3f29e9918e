#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/rig/RigData.h"
#include "engine/scene/GameObject.h"
#include "engine/support/SceneFixture.h"
#include "game/areas/VisualItem.h"
#include "game/common/Extension.h"
#include "game/common/Poolers.h"
#include "game/pets/BowlItem.h"
#include "game/pets/Cat.h"
#include "game/pets/CatController.h"
#include "game/pets/CatPoses.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/WildCat.h"
#include "game/pets/WildCatData.h"
#include "support/RecordingController.h"
#include "support/TestGame.h"

namespace catnook::test {

// A rig with every cat pose, a head bone with the bubble's bone above it and
// skins "1" to "20"; no art. The head leans to one side so that following
// the wrong bone shows.
inline engine::RigData TinyCatRig() {
    engine::RigData rig;
    rig.parts = {"head"};
    rig.bones = {{"body", -1}, {"head", 0}, {"bubble", 1}};
    rig.setup.resize(rig.bones.size());
    rig.setup[1].position = {-0.4f, 0.3f};
    rig.setup[2].position = {0.0f, 0.75f};
    for (int s = 1; s <= 20; ++s) rig.skins.push_back({std::to_string(s), {"box"}});
    auto poses = CatSeatPoseNames();
    for (const auto& eat : CatEatPoseNames()) poses.push_back(eat);
    for (const auto& name : poses) {
        engine::RigPose pose;
        pose.name = name;
        pose.rest = rig.setup;
        rig.poses.push_back(pose);
    }
    return rig;
}

// An area that offers a new seat on its one sofa at every ask (or none),
// answering the cats' own seat test the way the real areas do. Asked for a
// seat on a given piece, it seats cats on the sofa when the sofa is that
// piece (`pieceType`/`pieceIndex`), on the first of its `pieceSeats` seats
// that no cat holds.
class SeatArea : public testing_support::RecordingController {
public:
    SeatArea(AreaType type, VisualItem& sofa) : type_(type), sofa_(sofa) {}
    std::optional<CatPositionInMap> PutCat(int itemType, int itemIndex) override {
        if (itemType != pieceType || itemIndex != pieceIndex) return std::nullopt;
        for (int s = 0; s < pieceSeats; ++s) {
            const CatStatePosition seat{true, 2, {0.4f * static_cast<float>(s), 0.3f}, 4};
            if (!CatController::ins || !CatController::ins->CheckHasCatInItem(sofa_, seat))
                return CatPositionInMap{seat, &sofa_};
        }
        return std::nullopt;
    }
    std::optional<CatPositionInMap> PutCat() override {
        if (!offersSeats) return std::nullopt;
        CatStatePosition seat{true, 1, {0.01f * static_cast<float>(asked), 0.2f}, 3};
        if (!freshSeats) seat.catPosition = {0.1f, 0.2f};
        ++asked;
        return CatPositionInMap{seat, &sofa_};
    }
    AreaType GetAreaType() override { return type_; }

    bool offersSeats = true;
    bool freshSeats = true;  // false: the same seat every time
    int asked = 0;
    int pieceType = 2;
    int pieceIndex = 0;
    int pieceSeats = 1;

private:
    AreaType type_;
    VisualItem& sofa_;
};

// The food floor as the cats reach it: published at once, with slots the
// tests fill by hand. A portion eaten is written down and taken from the
// bowl, its food gone with the last one.
class BowlRow : public FoodFloorController {
public:
    explicit BowlRow(std::vector<int>& eatenAt) : eatenAt_(eatenAt) { Publish(); }
    void CheckCatEatComplete(int slot) override {
        eatenAt_.push_back(slot);
        BowlInMap& bowl = bowls[static_cast<size_t>(slot)];
        if (--bowl.foodCount <= 0) bowl.isHasFood = false;
    }

private:
    std::vector<int>& eatenAt_;
};

// A small house: a lounge, bedroom and garden with one sofa each, three
// floor regions, eleven bowl slots with figures, pools and the game state,
// all wired into one CatController.
class CatHouse : public engine::test::SceneFixture {
public:
    static constexpr int kFullTimeOfFood[4] = {6000, 7000, 8000, 9000};

protected:
    CatHouse() {
        for (const char* bubble : {"bubble/hungry", "bubble/leaving", "bubble/ready"}) {
            engine::SpriteInfo info;
            info.name = bubble;
            info.size = {60, 50};
            sprites.Register(info);
        }
        pools = world.CreateObject("Poolers")->AddComponent<Poolers>();
        pools->OnStart();
        game().PlayerUnlockCat().clear();
        game().PlayerWildCatData().data.clear();
        game().areaType = AreaType::Main;

        for (int f = 0; f < 4; ++f) foods.data.push_back({"Food " + std::to_string(f), {}, 10, {}, kFullTimeOfFood[f]});
        bowls.resize(CatController::kBowlSlots);
        for (int slot = 0; slot < CatController::kBowlSlots; ++slot) {
            bowls[static_cast<size_t>(slot)].putIndex = slot;
            engine::GameObject* bowl = world.CreateObject("bowl" + std::to_string(slot));
            bowl->SetSortingOrder(50 + slot);
            bowls[static_cast<size_t>(slot)].item = bowl->AddComponent<BowlItem>();
        }

        controller = world.CreateObject("CatController")->AddComponent<CatController>();
        controller->catItem = &catTemplate;
        controller->wildCatGo = &wildCatTemplate;
        controller->wildCatData = &strays;
        controller->floorContent = world.CreateObject("floorContent");
        controller->foodData = &foods;
        controller->skeletonData = CatSkeletonData::FromRig(rig);
        controller->skeletonCanPutOnFloors = {0, 2};
        controller->putAreas = {{-3, -3, 8, 4, 60}, {-6, -3, 3, 3, 60}, {4, -3, 3, 3, 60}};
        controller->areaControllers[static_cast<size_t>(AreaType::Main)] = &lounge;
        controller->areaControllers[static_cast<size_t>(AreaType::Bedroom)] = &bedroom;
        controller->areaControllers[static_cast<size_t>(AreaType::Garden)] = &garden;
        controller->areaControllers[static_cast<size_t>(AreaType::Rooftop)] = &rooftop;
        controller->OnStart();
        engine::Random::Instance().Seed(11);
    }

    GameManager& game() { return t.game(); }
    std::vector<PlayerCat>& cats() { return game().PlayerUnlockCat(); }

    // A cat as the shop sells it, with its timer set.
    PlayerCat& AddCat(int catIndex, PlayerCatState state, int timeCount, std::vector<int> counters = {600, 600, 600}) {
        cats().push_back({catIndex, timeCount, state, 0, 0, {{0, 1, 2}, std::move(counters)}, false});
        return cats().back();
    }
    void Fill(int slot, int food, int portions = 3) {
        BowlInMap& bowl = bowls[static_cast<size_t>(slot)];
        bowl.isHasBowl = bowl.isHasFood = true;
        bowl.foodIndex = food;
        bowl.foodCount = portions;
    }
    void Ticks(int seconds) {
        for (int i = 0; i < seconds; ++i) controller->UpdateCat();
    }
    // Every figure showing a cat, visible or not.
    std::vector<Cat*> Figures() const {
        std::vector<Cat*> out;
        for (PoolItem* item : pools->GetList(catTemplate))
            if (item->Object().ActiveSelf()) out.push_back(Extension::Cast<Cat>(item));
        return out;
    }
    VisualItem* Sofa(const char* name) {
        auto* sofa = Extension::Cast<VisualItem>(visualTemplate.Instantiate(world, nullptr));
        sofa->Object().SetActive(true);
        sofa->Object().SetName(name);
        sofa->Object().SetSortingOrder(20);
        return sofa;
    }

    testing_support::TestGame t;
    Poolers* pools = nullptr;
    engine::RigData rig = TinyCatRig();
    Prefab catTemplate = Cat::Template(rig, input, {"bubble/hungry", "bubble/leaving", "bubble/ready"});
    Prefab wildCatTemplate = WildCat::Template(rig, input, "bubble/ready");
    Prefab visualTemplate = VisualItem::Template();
    VisualItem* loungeSofa = Sofa("loungeSofa");
    VisualItem* bedroomSofa = Sofa("bedroomSofa");
    VisualItem* gardenSofa = Sofa("gardenSofa");
    SeatArea lounge{AreaType::Main, *loungeSofa};
    SeatArea bedroom{AreaType::Bedroom, *bedroomSofa};
    SeatArea garden{AreaType::Garden, *gardenSofa};
    // No seats, like the rooftop while it is a stand-in.
    testing_support::RecordingController rooftop;
    WildCatData strays;
    CatFoodData foods;
    std::vector<int> eatenAt;
    std::vector<BowlInMap>& bowls = world.CreateObject("FoodFloor")->AddComponent<BowlRow>(eatenAt)->bowls;
    CatController* controller = nullptr;
};

}  // namespace catnook::test
