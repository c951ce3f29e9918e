#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "game/save/PlayerCharacterInfo.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace catnook {

// The first-run character choice. Stand-in until the people are built: one
// button takes two fixed characters and ends the first run without the
// tutorial, so a new house can be played at once.
class UIChooseCharacter : public engine::Behaviour {
public:
    // The window, hidden, under `parent`: a frame with a title and the
    // button chooseCharacterBtn. Throws std::runtime_error naming a missing sprite.
    static UIChooseCharacter& Create(engine::World& world, engine::GameObject* parent);

    // The two characters the stand-in always takes.
    static PlayerCharacterInfo FixedCharacters();

    void OnShow();
    // The player's choice: the characters are set, the first furniture and
    // cat given, and the house opens on the lounge.
    void OnChoose();

    engine::ui::Button* chooseCharacterBtn = nullptr;

protected:
    void Awake() override;
};

}  // namespace catnook
