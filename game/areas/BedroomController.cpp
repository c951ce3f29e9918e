#include "game/areas/BedroomController.h"

namespace catnook {

BedroomController* BedroomController::ins = nullptr;

BedroomController::BedroomController() : AreaControllerStandIn(AreaType::Bedroom, {}) {}

BedroomController::~BedroomController() {
    if (ins == this) ins = nullptr;
}

void BedroomController::OnStart() {
    ins = this;
    LogStarted("BedroomController");
}

}  // namespace catnook
