#pragma once

#include "game/areas/AreaControllerStandIn.h"

namespace catnook {

// The rooftop. Stand-in until the area is built.
class RooftopController : public AreaControllerStandIn {
public:
    static RooftopController* ins;

    RooftopController();
    ~RooftopController() override;

    // Publishes ins.
    void OnStart();
};

}  // namespace catnook
