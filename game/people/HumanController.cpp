#include "game/people/HumanController.h"

#include "engine/core/Log.h"

namespace catnook {

void HumanController::OnStart() {
    Publish();
    engine::Log::Info("HumanController started (stand-in)");
}

}  // namespace catnook
