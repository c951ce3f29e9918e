#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/scene/GameScene.h"

namespace engine {
class App;
class AudioDevice;
}

namespace catnook {

// The scenes of the game, by name: "Start", then "Main", the game scene made
// from `setup`. "Main" opens `audio` the first time it is built.
void RegisterGameScenes(engine::App& app, const GameSceneSetup& setup, std::optional<engine::AudioDevice>& audio);

// The whole desktop program: flags, paths, art and content, the save in the
// data folder, the sound, the window (or an off-screen one with --headless),
// the game scene, the script, the loop. Returns the exit
// status: 0, or 2 after one line on `err` naming what was wrong.
int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace catnook
