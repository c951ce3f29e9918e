/*
 * Lets the player pick a cat's minigame and routes the result back to the house. CatController's
 * events open the window for a house cat, whose cards are rebuilt by a repeating routine, or for a
 * stray, whose single card is filled once. Starting a game closes the window, stores a completion
 * handler and then calls UIMiniGame's PlayFlash. The handler stays here through the game until one
 * of the RunOnComplete methods takes it out. Cats are remembered by index and looked up again at
 * each use, since they can leave at any moment.
 */
#include "game/minigames/UISelectMinigame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Config.h"
#include "game/common/GameHelper.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/pets/Cat.h"
#include "game/pets/CatController.h"
#include "game/pets/CatData.h"
#include "game/pets/WildCat.h"
#include "game/pets/WildCatData.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {
std::string Numbered(const char* name, int slot) { return name + std::to_string(slot); }

// A save names a game the content knows.
bool IsGame(int gameIndex) { return gameIndex >= 0 && gameIndex < MiniGameData::kCount; }

// The slot exists on the cat: a known game and its cooldown.
bool HasSlot(const PlayerCat& cat, int slot) {
    const auto& game = cat.game;
    // Games and cooldowns are parallel lists that may differ in length, so the shorter one
    // decides. With three games but two cooldowns, slot 2 fails because 2 < 2 is false.
    return static_cast<size_t>(slot) < std::min(game.miniGameIndexs.size(), game.timeCounts.size()) &&
           IsGame(game.miniGameIndexs[static_cast<size_t>(slot)]);
}
}  // namespace

void UISelectMinigame::Bind(const WindowLayout& layout) {
    IPopup::Bind(layout);
    catName = &layout.Bind<engine::ui::Text>("catName");
    obj = &layout.Bind<engine::ui::Text>("obj");
    // Widget names carry the slot number, card0 to card2 for instance, so the layout must provide
    // all six widgets for each slot.
    for (int i = 0; i < kSlots; ++i) {
        const auto at = static_cast<size_t>(i);
        cards[at] = &layout.BindObject(Numbered("card", i));
        btns[at] = &layout.Bind<engine::ui::Button>(Numbered("playBtn", i));
        ims[at] = &layout.Bind<engine::ui::Image>(Numbered("gameIcon", i));
        gameNames[at] = &layout.Bind<engine::ui::Text>(Numbered("gameName", i));
        timeTexts[at] = &layout.Bind<engine::ui::Text>(Numbered("timeText", i));
        hiddens[at] = &layout.BindObject(Numbered("hidden", i));
    }
}

void UISelectMinigame::OnStart(CatController& cats) {
    // The instance is published before the listeners are added, because they reach the window
    // through ins.
    Publish();
    // Through ins: at teardown the choice may go before the cats.
    cats.onShowMinigames.AddListener([](const PlayerCat& cat) {
        if (ins) ins->OnShow(cat);
    });
    cats.onShowWildCatMiniGame.AddListener([](const PlayerWildCatInfo& stray) {
        if (ins) ins->OnShowWildCatMiniGame(stray);
    });
}

void UISelectMinigame::OnShow(const PlayerCat& cat) {
    IPopup::OnShow();
    for (engine::GameObject* card : cards) card->SetActive(true);
    // Only the index is kept: a pointer to the cat could dangle once it leaves the house.
    refCat = cat.catIndex;
    // Handlers left from an earlier choice are dropped without running, so an old result cannot be
    // applied to this cat.
    onCompleteGame = nullptr;
    onCompleteWildGame = nullptr;
    StopRefresh();
    // The first refresh runs at once.
    c = StartRoutine(RefreshEverySecond());
}

engine::Routine UISelectMinigame::RefreshEverySecond() {
    for (;;) {
        Refresh();
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

// Clearing the handle after stopping lets this be called repeatedly, as PlaySlot does just before
// OnClose.
void UISelectMinigame::StopRefresh() {
    StopRoutine(c);
    c = {};
}

void UISelectMinigame::Refresh() {
    PlayerCat* cat = refCat ? Cat::FindCat(*refCat) : nullptr;
    if (!cat) {
        // The cat left the house while its window was open.
        OnClose();
        return;
    }
    const std::string name = catData ? catData->GetInfo(cat->catIndex).catName : std::string();
    catName->SetText(name);
    // The refusal line shows only while isKhoO is set, the same flag that disables the play
    // buttons below.
    obj->Object().SetActive(cat->isKhoO);
    obj->SetText(name + kSulkLine);
    for (int i = 0; i < kSlots; ++i) {
        const auto at = static_cast<size_t>(i);
        engine::ui::Button* button = btns[at];
        // The listener is added anew on each refresh; without this removal a window open for ten
        // seconds would start the game about ten times on one tap.
        button->OnClickEvent().RemoveAllListeners();
        if (!HasSlot(*cat, i)) {
            cards[at]->SetActive(false);
            continue;
        }
        cards[at]->SetActive(true);
        ShowCard(i, cat->game.miniGameIndexs[at]);
        const int timeCount = cat->game.timeCounts[at];
        // Zero or less means playable. A count of 90 covers the card and shows the time left, and
        // the refresh that first sees 0 uncovers it and binds the button.
        const bool ready = timeCount <= 0;
        hiddens[at]->SetActive(!ready);
        timeTexts[at]->Object().SetActive(!ready);
        // The cover's time takes the name's place; a larger text would show through around it.
        gameNames[at]->Object().SetActive(ready);
        if (ready) button->AddListener([this, i] { PlaySlot(i); });
        else timeTexts[at]->SetText(GameHelper::ConvertIntegerToDateTimeFormat(timeCount));
        // A ready game still gets its listener while the cat sulks; the button just cannot be
        // pressed, and PlaySlot checks the mood again.
        button->SetInteractable(ready && !cat->isKhoO);
    }
}

void UISelectMinigame::ShowCard(int slot, int gameIndex) {
    const auto at = static_cast<size_t>(slot);
    // Without the data table the card keeps whatever icon and name it already had. Callers check
    // the game index before coming here.
    if (!data) return;
    const MiniGameInfo& info = data->Get(gameIndex);
    ims[at]->SetSprite(info.icon);
    gameNames[at]->SetText(info.miniGameName);
}

void UISelectMinigame::PlaySlot(int slot) {
    PlayerCat* cat = refCat ? Cat::FindCat(*refCat) : nullptr;
    // Up to a second may have passed since the last refresh, so the cat, its mood and the slot are
    // tested again.
    if (!cat || cat->isKhoO || !HasSlot(*cat, slot)) return;
    // The indexes are copied out here because the handler below outlives this call and must not
    // hold the cat's pointer.
    const int gameIndex = cat->game.miniGameIndexs[static_cast<size_t>(slot)];
    const int catIndex = cat->catIndex;
    StopRefresh();
    OnClose();
    if (UI::ins) UI::ins->OnShowMiniGame();
    // The house's own pop-ups wait while the game runs.
    if (UI::ins) UI::ins->isOnShowUI = true;
    onCompleteGame = [catIndex, slot](bool won) {
        // Looked up again: the cat may have walked away during the game.
        PlayerCat* played = Cat::FindCat(catIndex);
        // Only a win starts the cooldown. After a loss the count stays as it was, so the game can
        // be played again at once.
        if (won && played && HasSlot(*played, slot))
            played->game.timeCounts[static_cast<size_t>(slot)] = Config::BaseTimePlayMiniGame;
        if (UI::ins) UI::ins->OnCloseMiniGame();
        if (played && CatController::ins) CatController::ins->CheckChangeCat(*played);
    };
    // Started last, once the handler is in place to receive the result.
    UIMiniGame::ins->PlayFlash(gameIndex, catIndex, false);
}

void UISelectMinigame::OnShowWildCatMiniGame(const PlayerWildCatInfo& wildCat) {
    IPopup::OnShow();
    StopRefresh();
    // With no house cat remembered, Refresh and PlaySlot have nothing to act on while a stray is
    // shown.
    refCat.reset();
    obj->Object().SetActive(false);
    // Slots 0 and 2 go dark; OnShow switches all the cards back on for the next house cat.
    for (int i = 0; i < kSlots; ++i) cards[static_cast<size_t>(i)]->SetActive(i == kWildCatSlot);
    engine::ui::Button* button = btns[kWildCatSlot];
    button->SetInteractable(true);
    const CatInfo info = wildCatData ? wildCatData->GetInfo(wildCat.catIndex) : CatInfo{};
    catName->SetText(info.catName);
    onCompleteGame = nullptr;
    onCompleteWildGame = nullptr;
    hiddens[kWildCatSlot]->SetActive(false);
    timeTexts[kWildCatSlot]->Object().SetActive(false);
    gameNames[kWildCatSlot]->Object().SetActive(true);
    // Clears what a house cat's refresh or an earlier stray bound to this shared button.
    button->OnClickEvent().RemoveAllListeners();
    if (!IsGame(wildCat.miniGameIndex)) {
        cards[kWildCatSlot]->SetActive(false);
        return;
    }
    ShowCard(kWildCatSlot, wildCat.miniGameIndex);
    // Only the index is captured, and the stray is searched for again at the tap.
    button->AddListener([this, index = wildCat.catIndex] {
        if (const PlayerWildCatInfo* stray = WildCat::FindWildCat(index)) PlayWildCat(*stray);
        else OnClose();  // its stay ran out while the window was open
    });
}

void UISelectMinigame::PlayWildCat(const PlayerWildCatInfo& wildCat) {
    // Everything needed is copied before the window closes, and the handler keeps its own copy of
    // the info, so the result can be applied even if the stray's record is gone by then.
    const CatInfo info = wildCatData ? wildCatData->GetInfo(wildCat.catIndex) : CatInfo{};
    const int gameIndex = wildCat.miniGameIndex;
    const int catIndex = wildCat.catIndex;
    OnClose();
    UIMiniGame::ins->SetUpCatInfo(info);
    if (UI::ins) UI::ins->OnShowMiniGame();
    if (UI::ins) UI::ins->isOnShowUI = true;
    onCompleteWildGame = [info](bool won) {
        if (UI::ins) UI::ins->OnCloseMiniGame();
        if (!CatController::ins) return;
        if (won) CatController::ins->UnlockWildCat(info);
        else CatController::ins->ClearWildCat(info);
    };
    UIMiniGame::ins->PlayFlash(gameIndex, catIndex, true);
}

void UISelectMinigame::OnClose() {
    // The routine must end with the window, or it would go on refreshing hidden cards.
    StopRefresh();
    IPopup::OnClose();
}

void UISelectMinigame::RunOnCompleteGame(bool won) {
    // The member is emptied before the handler is called, so a second report arriving during the
    // call finds nothing to run.
    if (const OnCompleteGame handler = std::exchange(onCompleteGame, nullptr)) handler(won);
}

void UISelectMinigame::RunOnCompleteWildGame(bool won) {
    if (const OnCompleteGame handler = std::exchange(onCompleteWildGame, nullptr)) handler(won);
}

}  // namespace catnook
