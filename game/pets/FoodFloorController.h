#pragma once

#include "game/areas/AreaControllerStandIn.h"

namespace catnook {

// The food floor. Stand-in until the area is built.
class FoodFloorController : public AreaControllerStandIn {
public:
    static FoodFloorController* ins;

    FoodFloorController();
    ~FoodFloorController() override;

    // Publishes ins.
    void OnStart();
    // One second of the food in the bowls (the simulation tick).
    void UpdateFoodStatus() { ++updateFoodStatusCalls; }

    int updateFoodStatusCalls = 0;
};

}  // namespace catnook
