#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/drawing/UIDraw.h"
#include "game/people/HumanController.h"
#include "game/people/HumanItem.h"
#include "game/world/TimeController.h"

namespace testing_support {

// The time of day as the areas reach it: published in TimeController::ins
// at once (no tint loop runs), it writes "TimeSetUp" for each set-up asked.
class RecordingTime : public catnook::TimeController {
public:
    explicit RecordingTime(std::vector<std::string>& calls) : calls_(calls) { Publish(); }

    using TimeController::SetUp;
    void SetUp() override { calls_.push_back("TimeSetUp"); }

private:
    std::vector<std::string>& calls_;
};

// One seating an area asked of the people: the figure, the piece it now
// hangs under, the seat and the sorting order the area worked out.
struct SeatedPerson {
    const catnook::HumanItem* human = nullptr;
    const engine::GameObject* parent = nullptr;
    catnook::Human seat;
    int sortingOrder = 0;
    bool isWinter = false;
    bool isMain = false;

    bool HasSeat() const { return seat.orderOverBaseLayer != catnook::Human::kNoSeat; }
};

// The people as the areas reach them: published in HumanController::ins at
// once, they write down each placement asked of them, by name, and each
// seating (showing the figure when the seat is one); someone sits on a sofa
// while `onSofa` is set.
class RecordingPeople : public catnook::HumanController {
public:
    explicit RecordingPeople(std::vector<std::string>& calls) : calls_(calls) { Publish(); }

    void UpdatePosition() override { calls_.push_back("UpdatePosition"); }
    void UpdatePositionWithCache() override { calls_.push_back("UpdatePositionWithCache"); }
    bool CheckOnSofa() const override { return onSofa; }
    void ShowOnSeat(catnook::HumanItem& human, const catnook::Human& seat, int order, bool isWinter,
                    bool isMain) const override {
        seated.push_back({&human, human.Object().Parent(), seat, order, isWinter, isMain});
        human.Object().SetActive(seat.orderOverBaseLayer != catnook::Human::kNoSeat);
    }

    bool onSofa = false;
    mutable std::vector<SeatedPerson> seated;

private:
    std::vector<std::string>& calls_;
};

// The drawing screen as the house reaches it: published in UIDraw::ins at
// once, on an object that stays hidden (the real window's widgets are not
// there), it counts the times it is opened.
class CountingDraw : public catnook::UIDraw {
public:
    CountingDraw() { Publish(); }

    // Made hidden, so that the window's own set-up never runs.
    static CountingDraw& Create(engine::World& world) {
        engine::GameObject* object = world.CreateObject("UIDraw");
        object->SetActive(false);
        return *object->AddComponent<CountingDraw>();
    }

    void OnShow() override { ++opened; }

    int opened = 0;
};

}  // namespace testing_support
