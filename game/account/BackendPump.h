#pragma once

#include "engine/scene/Behaviour.h"
#include "game/account/DataManager.h"

namespace catnook {

// Hands the backend's replies to the game once a frame, in the scene it is part of.
class BackendPump : public engine::Behaviour {
protected:
    void Update() override { DataManager::DispatchReplies(); }
};

}  // namespace catnook
