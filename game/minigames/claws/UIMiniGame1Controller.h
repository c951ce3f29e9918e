#pragma once

#include <array>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGame1Controller;

// The claw game's marks: a row of hearts per paw, one per claw of that paw,
// and five bolts for the misses.
class UIMiniGame1Controller : public UIMiniGameController {
public:
    // Claws to cut and misses allowed.
    static constexpr int kWinCount = 10;
    static constexpr int kLoseCount = 5;

    // Set in the scene.
    std::vector<engine::ui::Image*> leftHearts;
    std::vector<engine::ui::Image*> rightHearts;
    std::vector<engine::ui::Image*> bolts;
    // Entry 0 empty, 1 filled.
    std::array<engine::SpriteId, 2> heartIcons{engine::kNoSprite, engine::kNoSprite};
    std::array<engine::SpriteId, 2> boltIcons{engine::kNoSprite, engine::kNoSprite};
    MiniGame1Controller* game = nullptr;

    int leftWinCount = 0;
    int rightWinCount = 0;
    int loseCount = 0;

    void OnShow() override;
    void OnWin() override;
    void OnRestartGame() override;

    // A claw of the left or right paw was cut.
    void OnWinLeftGame();
    void OnWinRightGame();
    // A paw was touched.
    void OnLoseGame();

private:
    void Reset();
    void Fill(std::vector<engine::ui::Image*>& row, int& count);
    void CheckWin();
};

}  // namespace catnook
