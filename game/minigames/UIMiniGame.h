#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/common/Enums.h"
#include "game/pets/CatData.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Image;
}

namespace catnook {

class UIMiniGameWin;
class UIMiniGameLose;
class UIPopupBuyCat;

// The minigame screen layer: the white flash into and out of a game, the
// screen's orientation, the first-play help, the 3-2-1 countdown, and where
// a game's result goes (the win window, the lose window, or for a stray
// sometimes the adoption window). Its countdowns and flashes are its
// sequences: a game's OnClose stops them. Published in `ins` when it wakes.
class UIMiniGame : public engine::Behaviour, public engine::SceneSingleton<UIMiniGame> {
public:
    static constexpr float kFlashIn = 0.3f;
    static constexpr float kFlashHold = 0.3f;
    static constexpr float kFlashOut = 0.4f;
    static constexpr float kPreloadFlashIn = 0.3f;
    static constexpr float kPreloadFlashOut = 0.3f;
    static constexpr float kNotCountFlashIn = 0.5f;
    static constexpr float kNotFlashDelay = 0.2f;
    static constexpr int kCountdownSeconds = 3;
    // After a stray's game is won: the chance that it asks to move in.
    static constexpr float kAdoptChance = 0.2f;
    // Otherwise the win pays this many hearts, drawn uniformly (both ends in).
    static constexpr int kWildCatRewardMin = 30;
    static constexpr int kWildCatRewardMax = 50;
    static constexpr float kLandscapeHalfHeight = 3.6f;
    static constexpr float kPortraitHalfHeight = 6.4f;

    engine::ui::Image* flashIm = nullptr;
    engine::ui::Image* textCountIm = nullptr;
    // The countdown digits: entry k is the digit k + 1, up to the star game's five-second look.
    static constexpr size_t kDigitCount = 5;
    std::array<engine::SpriteId, kDigitCount> sprites{};
    // The minigame open now.
    int curGameIndex = 0;
    UIMiniGameWin* win = nullptr;
    UIMiniGameLose* lose = nullptr;
    // The adoption window over the game.
    UIPopupBuyCat* openWildCat = nullptr;
    // The open game was started for a stray.
    bool isRewardWildCat = false;
    // The stray's identity, for the adoption.
    CatInfo catInfo;
    // The dish being cooked for the lunch box.
    FoodType type = FoodType::MainDish;
    int foodIndex = 0;
    // A cooking game ended: the lunch box's win window (with the dish) or
    // its lose window opens.
    engine::Event<FoodType, int> onWinBento;
    engine::Event<> onLoseBento;

    // The preference that says a game's help was seen: "MiniGame" and the index.
    static std::string HelpSeenKey(int gameIndex);
    // The camera games turn touches into world positions with; null without a layer.
    static engine::Camera* Cam();

    // Opens a cat's game behind the flash: the game shows and preloads, wears
    // the cat's skin, then the help (the first time on this device) and the
    // countdown, then it starts.
    void PlayFlash(int gameIndex, int catIndex, bool isWild);
    // Opens a cooking game for a dish of the lunch box: as for a cat, with
    // no skin to wear and the stray flag left as it is.
    void PlayFlash(int gameIndex, FoodType foodType, int dishIndex);
    // The same game again after a loss: no help, the skin it has.
    void PlayFlashRetry(int gameIndex);
    // The next attempt inside a running game: preloaded behind a flash, then a
    // countdown of `seconds`.
    void PlayFlashPreload(int seconds);
    // The next attempt without a flash: preloaded, a 3-2-1 after 0.2 s. The
    // argument is not used.
    void PlayPreloadNotFlash(int seconds);
    // The next attempt behind a flash, started at once.
    void PlayPreloadNotCount();
    // The game was won with this reward.
    void OnWin(int reward);
    void SetUpCatInfo(const CatInfo& info) { catInfo = info; }
    // A cooking game was won / lost: the lunch box's result windows.
    void OnWinBento() { onWinBento.Invoke(type, foodIndex); }
    void OnLoseBento() { onLoseBento.Invoke(); }

    // Turns the screen upright: the interface is laid out on 720 x 1280 and the
    // camera shows 12.8 units of height.
    void ChangeToPortrait();
    // Back to the house's landscape: 1280 x 720 and 7.2 units of height.
    void ChangeToLandScape();

    // Stops the countdown, the flashes and a result window about to open.
    void StopSequences();

protected:
    void Awake() override { Publish(); }

private:
    // Fades the flash in, holds, runs atWhite, fades out and runs `after`, on real time.
    void Flash(float in, float hold, float out, std::function<void()> atWhite, std::function<void()> after);
    // Shows the digits `seconds` down to 1, a second each, then runs `completion`.
    void Countdown(int seconds, std::function<void()> completion);
    // The first time on this device the game's help opens first.
    void HelpThenCountdown(int gameIndex);
    void StartCurrentGame();
    // The adoption window's OK: the stray moves in and the game closes.
    void AdoptWildCat();
};

}  // namespace catnook
