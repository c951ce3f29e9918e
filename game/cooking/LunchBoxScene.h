#pragma once

namespace engine {
class World;
}

namespace catnook {

class UI;
class UIBento;
class UIMiniGame;
class WindowLayouts;
struct BentoData;
struct FoodData;
struct HumanData;

// What the lunch box is made from; all of it must outlive the scene.
struct LunchBoxContent {
    const WindowLayouts& layouts;
    const FoodData& foods;
    const BentoData& bentos;
    const HumanData& people;
};

// Builds the lunch box into the scene: the popup "bento" in the interface's
// popup registry (ui/bento.json, with its dish browser, box designs and
// cooking help), the cooking games' win and lose windows on the minigame
// layer (ui/bento_win.json, ui/bento_lose.json), and what the reward window
// reads of the dishes and the partner.
UIBento& BuildLunchBox(engine::World& world, UI& ui, UIMiniGame& layer, const LunchBoxContent& content);

}  // namespace catnook
