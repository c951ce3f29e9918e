#pragma once

#include <array>

#include "engine/scene/SceneSingleton.h"
#include "game/areas/FurnitureAreaController.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

// The garden, bought with hearts: the furnished area without a front layer,
// patterns or television, whose pieces, lawn and hedge have snow pictures
// for snowy days. Its slots are first built when the player opens it.
class GardenController : public FurnitureAreaController<GardenData>, public engine::SceneSingleton<GardenController> {
public:
    // Big's variant 4 is a snow-only decoration: on other days it keeps its
    // slots but is not drawn.
    static constexpr int kSnowOnlyBig = 4;
    // Big's variant 2 does not count when the people look for a Big.
    static constexpr int kBigNotForPeople = 2;

    GardenController();

    // Publishes ins with an empty slot list.
    void OnStart();

    void OnOpenMap() override;
    // The owned-items window calls this only in the lounge or the bedroom:
    // it sets the lounge's current pattern, as the lounge would.
    void OnPutFromMine(int renoType, int index) override;
    // The lounge's weather, and the lawn and hedge in their snow pictures.
    void ChangeOnSnow() override;

    engine::SpriteRenderer* bg = nullptr;
    engine::SpriteRenderer* frontBg = nullptr;
    std::array<SpriteName, 2> bgIcons;     // [0] normal, [1] snow
    std::array<SpriteName, 2> frontIcons;  // [0] normal, [1] snow

protected:
    SpriteName IconOf(const GardenVisualData& data, int itemIndex) const override;
    void OnRebuilt(const GardenVisualData& data, int itemIndex, VisualItem& visual) override;
    bool CountsForPeople(const GardenItemInMap& slot) const override;
};

}  // namespace catnook
