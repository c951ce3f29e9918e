#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace catnook {

struct GameContent;

// The scenes of the game, by name, made from `content` (which outlives them).
void RegisterGameScenes(engine::App& app, const GameContent& content);

// The whole desktop program: flags, paths, art and content, the window (or an
// off-screen one with --headless), the script, the loop. Returns the exit
// status: 0, or 2 after one line on `err` naming what was wrong.
int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace catnook
