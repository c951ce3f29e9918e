/*
 * Lists up to kRows replaced saves and puts the chosen one back. OnShow reads the entries afresh
 * and fills keys_ in row order, so a button's row number is also the index of its key; Restore
 * looks the key up there and reloads the current scene on success. Bind has to run before Awake,
 * which adds its listeners to the bound buttons.
 */
#include "game/menus/UIBackups.h"

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/account/SaveBackups.h"
#include "game/core/GameManager.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIBackups::Bind(const WindowLayout& layout) {
    IPopup::Bind(layout);
    // The widget names count from 0: backupTxt0 to backupTxt2, and the buttons likewise.
    for (size_t i = 0; i < kRows; ++i) {
        backupTxt[i] = &layout.Bind<engine::ui::Text>("backupTxt" + std::to_string(i));
        restoreBtn[i] = &layout.Bind<engine::ui::Button>("restoreBtn" + std::to_string(i));
    }
    emptyTxt = &layout.Bind<engine::ui::Text>("emptyTxt");
}

void UIBackups::Awake() {
    IPopup::Awake();
    for (size_t i = 0; i < kRows; ++i) restoreBtn[i]->AddListener([this, i] { Restore(i); });
}

// For example 120 hearts and 1 cat give "120 hearts, 1 cat", while 0 cats gives "0 cats".
std::string UIBackups::RowText(int hearts, int cats, const std::string& lastPlayed) {
    return std::to_string(hearts) + " hearts, " + std::to_string(cats) + (cats == 1 ? " cat" : " cats") +
           "\nlast played " + lastPlayed;
}

void UIBackups::OnShow() {
    IPopup::OnShow();
    keys_.clear();
    GameManager* game = GameManager::ins;
    std::vector<SaveBackups::Entry> entries;
    if (game) entries = SaveBackups(game->storage(), game->UserName()).List();
    for (size_t i = 0; i < kRows; ++i) {
        const bool shown = i < entries.size();
        // The text's parent is switched, not the text alone; with two entries the third row's
        // parent is hidden.
        backupTxt[i]->Object().Parent()->SetActive(shown);
        if (!shown) continue;
        keys_.push_back(entries[i].key);
        backupTxt[i]->SetText(RowText(entries[i].hearts, entries[i].cats, entries[i].lastPlayed));
    }
    emptyTxt->Object().SetActive(entries.empty());
}

void UIBackups::Restore(size_t row) {
    GameManager* game = GameManager::ins;
    // Stops a row that has no key from reading past the end of keys_.
    if (!game || row >= keys_.size()) return;
    if (!game->RestoreBackup(keys_[row])) {
        engine::Log::Error("The backup could not be restored");
        return;
    }
    // The house is rebuilt from the restored save, as after a start.
    if (game->app) game->app->LoadScene(game->app->SceneName());
}

}  // namespace catnook
