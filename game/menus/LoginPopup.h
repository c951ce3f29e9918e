#pragma once

#include "engine/time/Routine.h"
#include "game/ui/IPopup.h"

namespace catnook {

class LoginForm;
class WindowLayout;

// The account window of the game (from the settings): the log-in form over
// the house. Before it logs in the game is saved and posted; after a success
// the start scene runs again with the new account.
class LoginPopup : public IPopup {
public:
    // Unscaled seconds between the success and the start scene.
    static constexpr float kReloadDelay = 0.1f;
    static constexpr const char* kStartScene = "Start";

    LoginForm* form = nullptr;

    // Binds the popup's frame and adds the form over ui/login.json's widgets.
    void Bind(const WindowLayout& layout);

    void OnShow() override;

protected:
    void Awake() override;

private:
    engine::Routine ReloadStart();
};

}  // namespace catnook
