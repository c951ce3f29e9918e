#include "game/areas/LoungeController.h"

namespace catnook {

LoungeController* LoungeController::ins = nullptr;

LoungeController::LoungeController() : AreaControllerStandIn(AreaType::Main, {{"lounge/background/wall", {0.0f, 1.5f}}, {"lounge/background/floor", {0.0f, -2.1f}}}) {}

LoungeController::~LoungeController() {
    if (ins == this) ins = nullptr;
}

void LoungeController::OnStart(PlayerMapData& savedMap) {
    ins = this;
    map = &savedMap;
    LogStarted("LoungeController");
}

}  // namespace catnook
