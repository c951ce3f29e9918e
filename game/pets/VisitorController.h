#pragma once

#include "engine/scene/Behaviour.h"

namespace catnook {

// The animal visitors. Stand-in until the visitors are built: it takes its
// place in the start-up order and counts the calls it gets.
class VisitorController : public engine::Behaviour {
public:
    static VisitorController* ins;

    ~VisitorController() override;

    // Publishes ins.
    void OnStart();
    // One second of every visitor's stay (the simulation tick).
    void UpdateVisitor() { ++updateVisitorCalls; }

    int updateVisitorCalls = 0;
};

}  // namespace catnook
