#pragma once

namespace engine {
class World;
struct RigData;
}  // namespace engine

namespace catnook {

class CatController;
class UI;
class UIMiniGame;
class WindowLayouts;
struct CatData;
struct MiniGameData;
struct WildCatData;

// What the minigames are made from; all of it must outlive the scene.
struct MiniGameContent {
    const WindowLayouts& layouts;
    const MiniGameData& data;
    const CatData& catData;
    const WildCatData& wildCatData;
    const engine::RigData& catRig;
};

// Builds the minigames into the scene:
//   the choice window "selectMinigame" in the interface's popup registry
//     (ui/select_minigame.json), opened by taps on the cats of `cats`;
//   the screen layer "miniGame" over the interface and under the ads
//     (ui/minigame.json): the games' heads-up layers, the win and lose windows
//     (ui/minigame_win.json, ui/minigame_lose.json), the adoption window (the
//     "buyCat" part of ui/boxCatShop.json), the countdown digit and the flash;
//   the registry "MiniGame" with the fifteen games' worlds "MiniGame0" to
//     "MiniGame14", hidden until played. Every slot holds the stand-in game
//     for now (ui/minigame_stand_in.json with ui/minigame_help.json).
// Throws ContentError naming the file and widget a window misses.
UIMiniGame& BuildMiniGames(engine::World& world, UI& ui, CatController& cats, const MiniGameContent& content);

}  // namespace catnook
