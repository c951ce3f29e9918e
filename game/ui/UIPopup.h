#pragma once

#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Image;
}

namespace catnook {

class WindowLayout;

class IPopup;
class IWindow;
class UIEditMode;

// Remembers which popup is on screen and keeps the dim panel behind it:
// opening a second popup fades the first out while the panel stays. Its own
// object (the parent of the popups) is shown while any popup is open.
//
// The windows are those of higher folders (the menu, the shop, the cat food
// popup, ...): the registry knows them as popups, and each sets itself in
// when it is installed. Who needs one as its own class asks with As.
class UIPopup : public engine::Behaviour {
public:
    static constexpr float kPanelAlpha = 0.3f;

    bool isOnShow = false;
    engine::ui::Image* panel = nullptr;
    float timeFade = 0.2f;
    engine::TweenHandle fadeTween;

    // The windows. Bento, selectMinigame and reselectCharacter are
    // stand-ins until their own classes exist.
    IPopup* menu = nullptr;
    IPopup* bento = nullptr;
    UIEditMode* editMode = nullptr;
    IWindow* moreLoves = nullptr;
    IPopup* catFoodPop = nullptr;  // installed with its layout
    IPopup* shoppingTab = nullptr;
    IPopup* shoppingPopup = nullptr;
    IPopup* mine = nullptr;
    IPopup* boxCatShop = nullptr;  // installed with the shop's windows
    IPopup* selectMinigame = nullptr;
    IPopup* reselectCharacter = nullptr;
    // The account's backups, from the settings.
    IPopup* backups = nullptr;

    // A window of the registry as its own class: null when the slot is empty
    // or holds another window (a stand-in).
    template <class Window>
    static Window* As(IPopup* slot) {
        return dynamic_cast<Window*>(slot);
    }

    // How to fade out the popup registered now.
    std::function<void()> closeCachePopup;
    // The popup registered now (null when none is on show): the keys act on it.
    IPopup* current = nullptr;

    // Binds the panel (ui/popup.json); the popups are wired one by one.
    void Bind(const WindowLayout& layout);

    // Registers a popup; `close` fades it out when the next one comes.
    // `shown` is the popup itself, for the keys (null for a window that is none).
    void OnShow(std::function<void()> close, IPopup* shown = nullptr);
    void OnClose();
    // The popups are laid out shown; this puts them away.
    void HiddenOnStart();
};

}  // namespace catnook
