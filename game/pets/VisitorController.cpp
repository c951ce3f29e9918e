#include "game/pets/VisitorController.h"

#include "engine/core/Log.h"

namespace catnook {

VisitorController* VisitorController::ins = nullptr;

VisitorController::~VisitorController() {
    if (ins == this) ins = nullptr;
}

void VisitorController::OnStart() {
    ins = this;
    engine::Log::Info("VisitorController started (stand-in)");
}

}  // namespace catnook
