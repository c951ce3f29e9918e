#include "game/areas/GardenController.h"

namespace catnook {

GardenController* GardenController::ins = nullptr;

GardenController::GardenController() : AreaControllerStandIn(AreaType::Garden, {}) {}

GardenController::~GardenController() {
    if (ins == this) ins = nullptr;
}

void GardenController::OnStart() {
    ins = this;
    LogStarted("GardenController");
}

}  // namespace catnook
