#pragma once

#include "game/areas/AreaControllerStandIn.h"

namespace catnook {

// The bedroom. Stand-in until the area is built.
class BedroomController : public AreaControllerStandIn {
public:
    static BedroomController* ins;

    BedroomController();
    ~BedroomController() override;

    // Publishes ins.
    void OnStart();
};

}  // namespace catnook
