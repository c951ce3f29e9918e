#pragma once

#include "game/areas/AreaControllerStandIn.h"

namespace catnook {

// The garden. Stand-in until the area is built.
class GardenController : public AreaControllerStandIn {
public:
    static GardenController* ins;

    GardenController();
    ~GardenController() override;

    // Publishes ins.
    void OnStart();
};

}  // namespace catnook
