#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "game/minigames/MiniGameController.h"

namespace engine {
class GameObject;
}

namespace catnook {

class MiniGame12Item;
class UIMiniGame12Controller;
struct MiniGameInfo;

// How hard one turn's shuffle is.
struct HardData {
    // Seconds of one step.
    float timeMove = 0.5f;
    int moveCount = 4;
};

// Minigame 12, find the cat: the cat hides under one of five baskets, which
// then swap places step by step; the player taps the basket that hides it.
// Each find makes the next shuffle longer and quicker; a wrong guess shows
// where the cat was. Five finds win, five misses lose.
class MiniGame12Controller : public MiniGameController {
public:
    static constexpr int kItemCount = 5;
    static constexpr int kWinCount = 5;
    // A lift: up this far, held, and back.
    static constexpr float kLiftHeight = 1.2f;
    static constexpr float kLiftUp = 0.2f;
    static constexpr float kLiftHold = 0.6f;
    static constexpr float kLiftDown = 0.1f;
    // After the first lift, the shuffle waits this long.
    static constexpr float kBeforeShuffle = 0.2f;
    // Baskets heading for the last two places pass behind the others.
    static constexpr int kBehindOrder = 5;
    static constexpr int kFrontOrder = 6;

    // Set in the scene: the five places, the baskets named "1" to "5" in
    // that order, the cat, and one difficulty entry per number of finds.
    const MiniGameInfo* info = nullptr;
    std::array<engine::GameObject*, kItemCount> basePos{};
    std::array<MiniGame12Item*, kItemCount> items{};
    UIMiniGame12Controller* ui = nullptr;
    engine::GameObject* cat = nullptr;
    std::array<HardData, kWinCount> hard{};

    // For each basket, the place it goes to at each step of this turn's shuffle.
    std::map<int, std::vector<int>> ids;
    // The basket the cat is under.
    int curPos = 0;
    int playerWinCount = 0;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override;
    UIMiniGameController* GetUI() override;

    // The player's guess.
    void OnTapItem(MiniGame12Item& item);

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;

private:
    void OnMoveUp(MiniGame12Item& item, std::function<void()> then);
    void Shuffle();
    void SetCollidersOn(bool on);
    void KillMoves();

    std::array<engine::TweenHandle, kItemCount> moves_;
    engine::TweenHandle wait_;
};

}  // namespace catnook
