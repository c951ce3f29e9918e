#include "game/areas/RooftopController.h"

namespace catnook {

RooftopController* RooftopController::ins = nullptr;

RooftopController::RooftopController() : AreaControllerStandIn(AreaType::Rooftop, {}) {}

RooftopController::~RooftopController() {
    if (ins == this) ins = nullptr;
}

void RooftopController::OnStart() {
    ins = this;
    LogStarted("RooftopController");
}

}  // namespace catnook
