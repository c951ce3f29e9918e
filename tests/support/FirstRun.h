#pragma once

#include <string>
#include <vector>

#include "engine/automation/Harness.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"

namespace testing_support {

// One stretch of the guided first run, as script lines of taps and waits
// (the README's first run, after the lines that choose the people).
struct FirstRunStep {
    const char* name;
    std::string script;
};

// The whole guided first run, from the greeting to the bought food, in the
// order a player goes through it.
inline const std::vector<FirstRunStep>& FirstRunSteps() {
    static const std::vector<FirstRunStep> steps = {
        {"Greeting", "advance 1.5\n"},
        {"Accept", "tap acceptBtn\nadvance 2\n"},
        {"Menu", "tap menuBtn\nadvance 0.6\n"},
        {"Shop", "tap shopBtn\nadvance 0.6\n"},
        {"LoungeShop", "tap shopLoungeBtn\nadvance 1.5\n"},
        {"ElectronicsTab", "tap tabBtn\nadvance 0.6\n"},
        {"BuyTelevision", "tap buyBtn\nadvance 1\n"},
        {"PlaceTelevision", "tap HintItem\nadvance 0.6\n"},
        {"TelevisionDone", "tap completeBtn\nadvance 4\n"},
        {"FoodFloor", "tap foodFloorBtn\nadvance 2\n"},
        {"MenuAgain", "tap menuBtnStep3\nadvance 0.6\n"},
        {"Storage", "tap mineBtn\nadvance 1.2\n"},
        {"Bowl", "tap setupBowl\nadvance 1\n"},
        {"PlaceBowl", "tap HintItem\nadvance 0.6\n"},
        {"BowlDone", "tap completeEditFoodFloorBtn\nadvance 0.6\n"},
        {"TapBowl", "tap BowlItem\nadvance 0.8\n"},
        {"BuyFood", "tap buyFoodBtn\nadvance 0.5\n"},
    };
    return steps;
}

inline std::string FirstRunScript() {
    std::string all;
    for (const FirstRunStep& step : FirstRunSteps()) all += step.script;
    return all;
}

inline void Play(engine::Harness& harness, const std::string& script) {
    engine::RunScript(engine::ParseScript(script), harness.Do());
}

}  // namespace testing_support
