#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"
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
class UIPopup;
class UIPopupGetLove;
class UIReward;
class UIUnlockArea;

// The root of the interface: the heads-up display, the popup registry, the
// white flash that covers every area change, and the windows that are not
// popups. Published in `ins` by OnStart.
class UI : public engine::Behaviour {
public:
    // Calls into parts of the game that others build; each one does nothing
    // while unset.
    struct Hooks {
        // GameManager.SetController: make the area current and open its map.
        std::function<void(AreaType)> setController;
        // AudioManager.PlayAudio.
        std::function<void(ClipType)> playAudio;
        // AudioManager.PlayHomeMusic.
        std::function<void()> playHomeMusic;
        // HiddenMap and ShowMap of the current area's controller.
        std::function<void()> hiddenMap;
        std::function<void()> showMap;
        // HumanController.HiddenHuman and OnShowHuman.
        std::function<void()> hiddenHuman;
        std::function<void()> onShowHuman;
        // ManagerAds.HideBanner.
        std::function<void()> hideBanner;
    };

    static constexpr float kFlashIn = 0.1f;
    static constexpr float kFlashHold = 0.3f;
    static constexpr float kStartFadeOut = 0.3f;
    static constexpr float kHiddenOnStartDelay = 0.2f;

    static UI* ins;
    // A window that blocks the house is open.
    static bool isOnShowUI;

    // timeFlash: the whole fade-out of a flash; it must be longer than the
    // fade-in (std::invalid_argument otherwise).
    explicit UI(float timeFlash, Hooks hooks = {});
    ~UI() override;

    Hooks& hooks() { return hooks_; }

    // Wired by the interface builder.
    UIPopup* popup = nullptr;
    UIGeneral* general = nullptr;
    engine::ui::Image* flashIm = nullptr;
    engine::ui::PointerHitTester* raycaster = nullptr;
    UIUnlockArea* unlockArea = nullptr;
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
    // The save is ready: uncover the house.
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

    // A minigame takes the screen: the house, the people and the interface go away.
    void OnShowMiniGame();
    // Back from a minigame, behind a flash.
    void OnCloseMiniGame();

    void PlayAudio(ClipType clip) const;

private:
    void ShowFlashOnStart();
    // Fades the flash in, runs `atWhite` at full white (after anything an
    // interrupted flash had not run yet), holds, and fades out.
    void Flash(std::vector<std::function<void()>> atWhite);
    void RunPendingAtWhite();

    Hooks hooks_;
    engine::TweenHandle flashTween_;
    std::vector<std::function<void()>> pendingAtWhite_;
};

}  // namespace catnook
