#pragma once

#include "engine/scene/Behaviour.h"

namespace catnook {

// Day and night. Stand-in until day, night and weather are built: it only
// takes its place in the start-up order.
class TimeController : public engine::Behaviour {
public:
    static TimeController* ins;

    ~TimeController() override;

    // Publishes ins.
    void OnStart();
};

}  // namespace catnook
