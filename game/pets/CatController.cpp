#include "game/pets/CatController.h"

#include "engine/core/Log.h"

namespace catnook {

CatController* CatController::ins = nullptr;

CatController::~CatController() {
    if (ins == this) ins = nullptr;
}

void CatController::OnStart() {
    ins = this;
    engine::Log::Info("CatController started (stand-in)");
}

}  // namespace catnook
