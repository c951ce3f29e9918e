#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "game/minigames/UIMiniGameController.h"

namespace engine::ui {
class Text;
}

namespace catnook {

class StandInMiniGame;

// STAND-IN heads-up layer of a minigame not built yet: the game's name and
// card, one success and one failure mark, and the buttons standInWin and
// standInLose, usable while the game runs, that end it the way a real game
// reports its end. Each slot's own game replaces it.
class UIStandInMiniGame : public UIMiniGameController {
public:
    // A result is reported this long after its mark fills, as games do.
    static constexpr float kReportDelay = 0.4f;

    engine::ui::Button* standInWin = nullptr;
    engine::ui::Button* standInLose = nullptr;
    engine::ui::Text* gameName = nullptr;
    engine::ui::Image* gameIcon = nullptr;
    engine::ui::Image* heartIm = nullptr;
    engine::ui::Image* boltIm = nullptr;
    // The help page's picture and text.
    engine::ui::Image* helpPicture = nullptr;
    engine::ui::Text* helpTxt = nullptr;
    // The marks, empty and filled.
    engine::SpriteId heartEmpty = engine::kNoSprite, heartFull = engine::kNoSprite;
    engine::SpriteId boltEmpty = engine::kNoSprite, boltFull = engine::kNoSprite;
    StandInMiniGame* game = nullptr;

    void OnShow() override;
    void OnClose() override;
    void OnWin() override;
    void OnRestartGame() override;

protected:
    void SetUp() override;
    void Update() override;

private:
    void Win();
    void Lose();

    engine::TweenHandle report_;
};

}  // namespace catnook
