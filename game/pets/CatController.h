#pragma once

#include "engine/scene/Behaviour.h"

namespace catnook {

// The house cats and the wild cats. Stand-in until the cats are built: it
// takes its place in the start-up order and counts the calls it gets.
class CatController : public engine::Behaviour {
public:
    static CatController* ins;

    ~CatController() override;

    // Publishes ins.
    void OnStart();
    // Places every house cat and wild cat in the current area.
    void PutCat() { ++putCatCalls; }
    // One second of the wild cats' and the house cats' timers.
    void UpdateWildCat() { ++updateWildCatCalls; }
    void UpdateCat() { ++updateCatCalls; }
    // Re-rolls each cat's mood.
    void UpdateKhoO() { ++updateKhoOCalls; }

    int putCatCalls = 0;
    int updateWildCatCalls = 0;
    int updateCatCalls = 0;
    int updateKhoOCalls = 0;
};

}  // namespace catnook
