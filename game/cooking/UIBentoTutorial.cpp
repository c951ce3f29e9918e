/*
 * Shows the page that explains cooking before a dish is cooked, and keeps the tick that turns the
 * page off. OnShow stores the caller's continuation in `action`, which runs at once when the
 * stored preference is not 0 and otherwise waits for GotIt to close the page. The tick has no
 * field of its own: Toggle flips it in storage, and OnShow reads it from there the next time.
 */
#include "game/cooking/UIBentoTutorial.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StorageError.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIBentoTutorial::Bind(const WindowLayout& layout) {
    gotItBtn = &layout.Bind<engine::ui::Button>("cookGotItBtn");
    dontShowGain = &layout.Bind<engine::ui::Button>("dontShowGain");
    iconShow = &layout.BindObject("iconShow");
}

void UIBentoTutorial::Awake() {
    gotItBtn->AddListener([this] { GotIt(); });
    dontShowGain->AddListener([this] { Toggle(); });
}

// A missing manager or a key never written reads as 0, so the page shows by default.
int UIBentoTutorial::Preference() {
    if (!GameManager::ins) return 0;
    return GameManager::ins->storage().GetInt(DonNotShowAgain).value_or(0);
}

void UIBentoTutorial::SetPreference(int value) {
    if (!GameManager::ins) return;
    try {
        GameManager::ins->storage().SetInt(DonNotShowAgain, value);
    } catch (const engine::StorageError& e) {
        // The page shows again next time; cooking goes on.
        engine::Log::Info(std::string("UIBentoTutorial: the tick was not kept: ") + e.what());
    }
}

void UIBentoTutorial::OnShow(std::function<void()> then) {
    engine::Log::Info("AAA");
    action = std::move(then);
    if (Preference() != 0) {
        if (action) action();
        return;
    }
    SetPreference(0);
    iconShow->SetActive(false);
    Object().SetActive(true);
}

void UIBentoTutorial::GotIt() {
    // A tap on a page already closed must not run `action` again: for a dish to be cooked it would
    // take the hearts a second time.
    if (!Object().ActiveSelf()) return;
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    Object().SetActive(false);
    if (action) action();
}

void UIBentoTutorial::Toggle() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    const int value = Preference() == 0 ? 1 : 0;
    SetPreference(value);
    iconShow->SetActive(value == 1);
}

}  // namespace catnook
