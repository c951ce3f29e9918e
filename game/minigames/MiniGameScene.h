#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace engine {
class World;
}  // namespace engine

namespace catnook {

class CatController;
class UI;
class UIMiniGame;

// Builds the minigames into the scene:
//   the choice window "selectMinigame" in the interface's popup registry
//     (ui/select_minigame.json), opened by taps on the cats of `cats`;
//   the screen layer "miniGame" over the interface and under the ads
//     (ui/minigame.json): the games' heads-up layers, the win and lose windows
//     (ui/minigame_win.json, ui/minigame_lose.json), the adoption window (the
//     "buyCat" part of ui/boxCatShop.json), the countdown digit and the flash;
//   the registry "MiniGame" with the fifteen games' worlds "MiniGame0" to
//     "MiniGame14", hidden until played: the claws (0), the pictures to rub
//     (1), the spots (2), the falling mice (3), the mouse holes (4), the leap
//     (5), the stars to redraw (6), the ball to balance (7), the fish to grab
//     (8), the ball to send back (9), the paws to tap (10), the cat to find
//     (11) and the three cooking games: the dish to balance (12), the timing
//     bar (13) and the arrows (14); each with its help (ui/minigame_help.json).
// Throws ContentError naming the file and widget a window misses.
UIMiniGame& BuildMiniGames(engine::World& world, UI& ui, CatController& cats, const MiniGameContent& content);

}  // namespace catnook
