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
class UICatFoodPopup;
class UIEditMode;
class UIMenu;
class UIMine;
class UIMoreLoves;
class UIShoppingPopup;
class UIShoppingTab;
class UIBoxCatShop;

// Remembers which popup is on screen and keeps the dim panel behind it:
// opening a second popup fades the first out while the panel stays. Its own
// object (the parent of the popups) is shown while any popup is open.
class UIPopup : public engine::Behaviour {
public:
    static constexpr float kPanelAlpha = 0.3f;

    bool isOnShow = false;
    engine::ui::Image* panel = nullptr;
    float timeFade = 0.2f;
    engine::TweenHandle fadeTween;

    // The windows. Those typed IPopup are stand-ins until their own classes exist.
    UIMenu* menu = nullptr;
    IPopup* bento = nullptr;
    UIEditMode* editMode = nullptr;
    UIMoreLoves* moreLoves = nullptr;
    UICatFoodPopup* catFoodPop = nullptr;  // installed with its layout
    UIShoppingTab* shoppingTab = nullptr;
    UIShoppingPopup* shoppingPopup = nullptr;
    UIMine* mine = nullptr;
    UIBoxCatShop* boxCatShop = nullptr;  // installed with the shop's windows
    IPopup* selectMinigame = nullptr;
    IPopup* reselectCharacter = nullptr;

    // How to fade out the popup registered now.
    std::function<void()> closeCachePopup;

    // Binds the panel (ui/popup.json); the popups are wired one by one.
    void Bind(const WindowLayout& layout);

    // Registers a popup; `close` fades it out when the next one comes.
    void OnShow(std::function<void()> close);
    void OnClose();
    // The popups are laid out shown; this puts them away.
    void HiddenOnStart();
};

}  // namespace catnook
