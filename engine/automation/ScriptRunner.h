#pragma once

#include <string>
#include <vector>

#include "engine/automation/Automation.h"
#include "engine/automation/Script.h"

namespace engine {

// Runs parsed commands in order. Stops at `quit` or at the first command
// that fails; that failure is thrown as a ScriptError naming its line.
void RunScript(const std::vector<ScriptCommand>& commands, Automation& automation);

}  // namespace engine
