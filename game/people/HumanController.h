#pragma once

#include "engine/scene/Behaviour.h"

namespace catnook {

// The two people of the house. Stand-in until the people are built: it
// takes its place in the start-up order and counts the calls it gets.
class HumanController : public engine::Behaviour {
public:
    static HumanController* ins;

    ~HumanController() override;

    // Publishes ins.
    void OnStart();
    // The two people take the chosen characters.
    void SetUp() { ++setUpCalls; }
    // Seats the two people; sets isHasUpdate when one of them moved.
    void UpdatePosition() { ++updatePositionCalls; }
    // Hides the people shown (a minigame takes the screen) / shows them again.
    void HiddenHuman() { ++hiddenHumanCalls; }
    void OnShowHuman() { ++onShowHumanCalls; }

    // The last UpdatePosition moved someone (the move is hidden by a flash).
    bool isHasUpdate = false;
    int setUpCalls = 0;
    int updatePositionCalls = 0;
    int hiddenHumanCalls = 0;
    int onShowHumanCalls = 0;
};

}  // namespace catnook
