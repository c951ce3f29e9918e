#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

namespace catnook {

// The two people of the house. Stand-in until the people are built: it
// takes its place in the start-up order and counts the calls it gets; with
// no figures yet, nobody is shown anywhere. The areas' calls are virtual so
// that a test can stand in for the people.
class HumanController : public engine::Behaviour, public engine::SceneSingleton<HumanController> {
public:
    // Publishes ins.
    void OnStart();
    // The two people take the chosen characters.
    void SetUp() { ++setUpCalls; }
    // Seats the two people; sets isHasUpdate when one of them moved.
    virtual void UpdatePosition() { ++updatePositionCalls; }
    // Shows the people at their cached places in the area now on screen.
    virtual void UpdatePositionWithCache() {}
    // A person is shown on a lounge sofa (the television is on).
    virtual bool CheckOnSofa() const { return false; }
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
