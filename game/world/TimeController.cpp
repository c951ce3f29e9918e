#include "game/world/TimeController.h"

#include "engine/core/Log.h"

namespace catnook {

TimeController* TimeController::ins = nullptr;

TimeController::~TimeController() {
    if (ins == this) ins = nullptr;
}

void TimeController::OnStart() {
    ins = this;
    engine::Log::Info("TimeController started (stand-in)");
}

}  // namespace catnook
