#include "game/people/HumanController.h"

#include "engine/core/Log.h"

namespace catnook {

HumanController* HumanController::ins = nullptr;

HumanController::~HumanController() {
    if (ins == this) ins = nullptr;
}

void HumanController::OnStart() {
    ins = this;
    engine::Log::Info("HumanController started (stand-in)");
}

}  // namespace catnook
