#pragma once

#include <functional>

namespace catnook {

class IController;

// Calls from the house's tappable objects into parts of the game built
// elsewhere: the current area, the edit bar, the tap loop and the windows.
// Unset hooks do nothing and answer false or null. The scene builder sets
// them; tests reset them with `AreaHooks::ins = {}`.
struct AreaHooks {
    static AreaHooks ins;

    std::function<IController*()> getController;    // GameManager.GetController
    std::function<bool()> isOnEditMode;             // UIEditMode.isOnEditMode
    std::function<bool()> isEditFromShop;           // UIEditMode.isEditFromShop
    std::function<void(int)> editModeSelectItem;    // UIEditMode.OnSelectItem (slot id)
    std::function<bool()> isCanEdit;                // GameController.isCanEdit
    std::function<void(bool)> setCanEdit;
    std::function<bool()> isMoreLovesOnShow;        // UIMoreLoves.isOnShow
    // Opens the television reward window (UI.tvReward's UIReward.OnShow);
    // the action runs when the reward is taken.
    std::function<void(std::function<void()>)> showTvReward;
    std::function<void()> updateTelevision;         // LoungeController.UpdateTelevision
    std::function<bool()> isDrawOnShow;             // UIDraw.isOnShow
    // Opens the drawing screen: UIGeneral.ControlNavigationBar (false),
    // UIGeneral.ShowLoves (false), then UIDraw.OnShow.
    std::function<void()> openDrawing;

    IController* Controller() const { return getController ? getController() : nullptr; }
    static bool Ask(const std::function<bool()>& query) { return query && query(); }
};

}  // namespace catnook
