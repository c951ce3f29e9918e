#include "game/pets/FoodFloorController.h"

namespace catnook {

FoodFloorController* FoodFloorController::ins = nullptr;

FoodFloorController::FoodFloorController() : AreaControllerStandIn(AreaType::FoodFloor, {{"foodfloor/background/background", {0.0f, 0.0f}}}) {}

FoodFloorController::~FoodFloorController() {
    if (ins == this) ins = nullptr;
}

void FoodFloorController::OnStart() {
    ins = this;
    LogStarted("FoodFloorController");
}

}  // namespace catnook
