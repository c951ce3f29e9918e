#pragma once

namespace engine {
class SpriteLibrary;
class World;
}  // namespace engine

namespace catnook {

class UIBento;

class BedroomController;
class FoodFloorController;
class GardenController;
class LoungeController;
class RooftopController;
class UI;
class UIChooseCharacter;
class WindowLayouts;
struct DialogData;
struct HumanData;

// What the tutorial is made from; it outlives the scene.
struct TutorialContent {
    const WindowLayouts& layouts;
    const DialogData& dialogs;
    const HumanData& people;
};

// What the tutorial listens to in the scene.
struct TutorialSceneParts {
    UI& ui;
    UIChooseCharacter& chooseCharacter;
    LoungeController& lounge;
    FoodFloorController& foodFloor;
    GardenController& garden;
    BedroomController& bedroom;
    RooftopController& rooftop;
    UIBento& bento;
};

// The guided first run (made when the character choice confirms) and the
// help dialogs: the tutorial listens to the choice, the lounge, the food
// floor, the edit bar, the three areas and the lunch box with a help of their own.
void BuildTutorial(engine::World& world, const TutorialContent& content, engine::SpriteLibrary& sprites,
                   const TutorialSceneParts& parts);

}  // namespace catnook
