#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/common/Enums.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class PointerHitTester;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

class IPopup;
class UIGeneral;
class UIHeartsShort;
class UIPopup;
class UIPopupGetLove;
class UIReward;
class UISaveNotice;
class UIUnlockArea;

// The root of the interface: the heads-up display, the popup registry, the
// white flash that covers every area change, and the windows that are not
// popups. Published in `ins` by OnStart.
class UI : public engine::Behaviour, public engine::SceneSingleton<UI> {
public:
    static constexpr float kFlashIn = 0.1f;
    static constexpr float kFlashHold = 0.3f;
    static constexpr float kStartFadeOut = 0.3f;
    static constexpr float kHiddenOnStartDelay = 0.2f;

    // A window that blocks the house is open.
    bool isOnShowUI = false;

    // A minigame takes the screen (the people hide), and the player is back
    // from it (the people show again, the banner ad goes).
    engine::Event<> onShowMiniGame;
    engine::Event<> onCloseMiniGame;
    // The area became current (the game manager switched to it) and its
    // screen shows.
    engine::Event<AreaType> onOpen;

    // timeFlash: the whole fade-out of a flash; it must be longer than the
    // fade-in (std::invalid_argument otherwise).
    explicit UI(float timeFlash);

    // Wired by the interface builder.
    UIPopup* popup = nullptr;
    UIGeneral* general = nullptr;
    engine::ui::Image* flashIm = nullptr;
    engine::ui::PointerHitTester* raycaster = nullptr;
    UIUnlockArea* unlockArea = nullptr;
    // How many hearts a purchase is missing.
    UIHeartsShort* heartsShort = nullptr;
    // That this run's progress cannot be saved.
    UISaveNotice* saveNotice = nullptr;
    // The television's reward window.
    UIReward* tvReward = nullptr;
    // The lunch box's reward window.
    UIPopupGetLove* getLove = nullptr;
    // The account window; a stand-in popup until the log-in window exists.
    IPopup* login = nullptr;
    // The screen shown over each area (with its back button), by AreaType;
    // null for an area without one.
    std::array<engine::GameObject*, kAreaTypeCount> areaScreens{};
    const float timeFlash;

    // Binds flashIm (ui/interface.json); the windows are wired one by one.
    void Bind(const WindowLayout& layout);

    // Publishes ins and covers the house in white while the save loads; the
    // popups laid out in the scene are put away 0.2 s later. The area is not used.
    void OnStart(AreaType areaType);
    // The save is ready: uncover the house, and say so when progress cannot be saved.
    void FadeOnStart();

    // A white flash; callBack runs at full white.
    void PlayFlash(std::function<void()> callBack = {});
    // At full white: switch to the area, then run callBack.
    void PlayFlash(AreaType areaType, std::function<void()> callBack = {});
    // At full white: run callBack, then switch to the area.
    void PlayFlash2(AreaType areaType, std::function<void()> callBack = {});
    // Switches the current area at once (no flash) and shows its screen.
    // Throws std::out_of_range ("areaType") for a value outside AreaType.
    void Open(AreaType areaType);
    // Shows the area's own screen (its back button) and hides the others'.
    void ShowAreaScreen(AreaType areaType);

    // A minigame takes the screen: the house, the people and the interface go away.
    void OnShowMiniGame();
    // Back from a minigame, behind a flash.
    void OnCloseMiniGame();

    // The interface's sounds, through the scene's audio manager (none: silence).
    void PlayAudio(ClipType clip) const;

private:
    void ShowFlashOnStart();
    // Fades the flash in, runs `atWhite` at full white (after anything an
    // interrupted flash had not run yet), holds, and fades out.
    void Flash(std::vector<std::function<void()>> atWhite);
    void RunPendingAtWhite();

    engine::TweenHandle flashTween_;
    std::vector<std::function<void()>> pendingAtWhite_;
};

}  // namespace catnook
