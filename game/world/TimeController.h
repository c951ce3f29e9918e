#pragma once

#include "engine/scene/Behaviour.h"

namespace catnook {

// Day and night. Stand-in until day, night and weather are built: it takes
// its place in the start-up order and counts the calls it gets.
class TimeController : public engine::Behaviour {
public:
    static TimeController* ins;

    ~TimeController() override;

    // Publishes ins.
    void OnStart();
    // Tints the area that opens for the time of day.
    void SetUp() { ++setUpCalls; }

    int setUpCalls = 0;
};

}  // namespace catnook
