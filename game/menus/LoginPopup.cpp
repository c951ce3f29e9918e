/*
 * Joins the log-in form to the game around it. Bind creates the form, so it has to run before
 * Awake, which hangs the two callbacks on it: one runs before a log-in, the other after a success.
 * The second records the account and then starts the routine that loads the start scene.
 */
#include "game/menus/LoginPopup.h"

#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/account/RememberedAccount.h"
#include "game/core/GameManager.h"
#include "game/ui/LoginForm.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void LoginPopup::Bind(const WindowLayout& layout) {
    IPopup::Bind(layout);
    form = Object().AddComponent<LoginForm>();
    form->Bind(layout);
    defaultBtn = form->loginBtn;
}

void LoginPopup::Awake() {
    IPopup::Awake();
    form->beforeLogin = [](std::function<void()> go) {
        // Without a game manager there is nothing to save, so the log-in goes ahead directly.
        if (GameManager::ins) GameManager::ins->SaveDataLogin(std::move(go));
        else go();
    };
    form->onSuccess = [this](const std::string& userName, const std::string& token) {
        if (!GameManager::ins) return;
        SetUpOnLogin(GameManager::ins->storage(), userName, token);
        StartRoutine(ReloadStart());
    };
}

void LoginPopup::OnShow() {
    IPopup::OnShow();
    closeBtn->SetInteractable(true);
    form->OnShow();
}

engine::Routine LoginPopup::ReloadStart() {
    co_await engine::WaitSecondsUnscaled{kReloadDelay};
    // Checked again after the wait, since the manager may have gone in the meantime.
    if (GameManager::ins && GameManager::ins->app) GameManager::ins->app->LoadScene(kStartScene);
}

}  // namespace catnook
