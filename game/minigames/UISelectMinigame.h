#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/scene/SceneSingleton.h"
#include "engine/time/RoutineRunner.h"
#include "game/save/PlayerCat.h"
#include "game/save/PlayerWildCatInfo.h"
#include "game/ui/IPopup.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class CatController;
struct CatData;
struct MiniGameData;
struct WildCatData;

// The choice of minigames a tap on a cat opens: a house cat's three games,
// each resting for three hours after it was won (the time left ticks on its
// card), none while the cat sulks; or the one game a stray offers, whose win
// may take the stray in. Picking a game hides the house and starts it; its
// result comes back through the completion handlers, each run once.
// Published in `ins` by OnStart.
class UISelectMinigame : public IPopup, public engine::SceneSingleton<UISelectMinigame> {
public:
    static constexpr int kSlots = 3;
    // A stray's one game sits in the middle.
    static constexpr int kWildCatSlot = 1;
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr const char* kSulkLine = " doesn't want to play game now!";

    // The argument says the game was won.
    using OnCompleteGame = std::function<void(bool)>;

    engine::ui::Text* catName = nullptr;
    // Set in the scene.
    const MiniGameData* data = nullptr;
    const CatData* catData = nullptr;
    const WildCatData* wildCatData = nullptr;
    // Per slot: the card, its play button, the game's icon and name, the
    // cooldown text and the cover over a resting game.
    std::array<engine::GameObject*, kSlots> cards{};
    std::array<engine::ui::Button*, kSlots> btns{};
    std::array<engine::ui::Image*, kSlots> ims{};
    std::array<engine::ui::Text*, kSlots> gameNames{};
    std::array<engine::ui::Text*, kSlots> timeTexts{};
    std::array<engine::GameObject*, kSlots> hiddens{};
    // The refusal line of a sulking cat.
    engine::ui::Text* obj = nullptr;
    // The once-a-second refresh of a house cat's cards.
    engine::RoutineHandle c;
    // The house cat shown, by its index: it may leave while the window is open.
    std::optional<int> refCat;
    // What the house does with a game's result; set when a game starts.
    OnCompleteGame onCompleteGame;
    OnCompleteGame onCompleteWildGame;

    // Binds the widgets of ui/select_minigame.json.
    void Bind(const WindowLayout& layout);
    // Publishes ins; taps on the cats open the window from now on.
    void OnStart(CatController& cats);

    // A house cat's three games.
    void OnShow(const PlayerCat& cat);
    // The registry's plain show, as every popup has.
    using IPopup::OnShow;
    // A stray's one game.
    void OnShowWildCatMiniGame(const PlayerWildCatInfo& wildCat);
    void OnClose() override;

    // Each runs its handler once and drops it: a result reaches the house
    // once however many ways out of the game report it.
    void RunOnCompleteGame(bool won);
    void RunOnCompleteWildGame(bool won);

private:
    // The cards, the cooldowns and the mood of the cat shown.
    void Refresh();
    engine::Routine RefreshEverySecond();
    void StopRefresh();
    // Starts the game of slot `slot` for the house cat shown.
    void PlaySlot(int slot);
    void PlayWildCat(const PlayerWildCatInfo& wildCat);
    void ShowCard(int slot, int gameIndex);
};

}  // namespace catnook
