#pragma once

#include <filesystem>

#include "engine/app/SceneLoad.h"
#include "game/core/GameManager.h"

namespace engine {
class AudioDevice;
class SpriteLibrary;
class Storage;
}  // namespace engine

namespace catnook {

struct GameContent;

// What the game scene is made from; everything here outlives the scene.
struct GameSceneSetup {
    engine::Storage* storage = nullptr;
    const GameContent* content = nullptr;
    engine::AudioDevice* audioDevice = nullptr;
    // The app's sprites, for pictures made while the game runs (the
    // signboard's canvas); without them the drawing screen is not made.
    engine::SpriteLibrary* sprites = nullptr;
    // Where the sounds are (content/audio).
    std::filesystem::path audioFolder;
    // The user name, the first area and isSkipTutorial; the map sizes and
    // the visitor places come from the content.
    GameManager::Settings settings;
    // Most sound effects at once.
    int maxAudio = 8;
    // The developer's keys (--dev-keys): K restarts the ball game's turn.
    bool developerKeys = false;
};

// The game scene "Main", built by code: the pools, the time, visitor, cat
// and people controllers, the five area roots with their controllers, the
// screen adaptation, the sound, the interface, the ads (ManagerAds over our
// house ads) and the character choice, the GameController, the systems the
// manager drives (GameSceneSystems, on "GameScene"), and last the
// GameManager, whose waking starts them all. Throws std::invalid_argument
// when the setup lacks storage, content or an audio device, and what the
// interface builder throws (a window layout that does not fit its window,
// missing art).
//   Lounge, FoodFloor, Garden, Bedroom, Rooftop   the area roots (hidden
//                                                 until SetController)
//   chooseCharacter / chooseCharacterBtn           the first-run choice
GameManager& BuildGameScene(engine::SceneLoad& load, GameSceneSetup setup);

}  // namespace catnook
