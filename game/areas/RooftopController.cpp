#include "game/areas/RooftopController.h"

#include <string>

#include "engine/core/Log.h"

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

void RooftopController::OnShowDrawImage(engine::ui::Image&, engine::ui::Image&, int& index) { index = 0; }

void RooftopController::OnShowDrawBoard(bool isHasChange) {
    engine::Log::Info("AAAAAAAAAAAAAAAAAAAAAAAAAAAA: " + std::string(isHasChange ? "True" : "False"));
}

}  // namespace catnook
