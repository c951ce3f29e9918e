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
//     (1), the spots (2), the ball to send back (9), the paws to tap (10) and
//     the cat to find (11); every other slot holds the stand-in game for now
//     (ui/minigame_stand_in.json with ui/minigame_help.json).
// Throws ContentError naming the file and widget a window misses.
UIMiniGame& BuildMiniGames(engine::World& world, UI& ui, CatController& cats, const MiniGameContent& content);

}  // namespace catnook
