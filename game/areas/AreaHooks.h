#pragma once

#include <functional>

namespace catnook {

class IController;

// Calls from the house's tappable objects and its area controllers into
// parts of the game built elsewhere: the current area, the edit bar, the tap
// loop, the windows and the cat, visitor and time controllers.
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

    // The edit bar's handler lists (UIEditMode.onPutComplete, onPutCancel):
    // each call appends one action, run in the order appended.
    std::function<void(std::function<void()>)> addPutComplete;
    std::function<void(std::function<void()>)> addPutCancel;
    std::function<void()> editModeCompletePut;   // UIEditMode.OnCompletePut
    std::function<void()> editModeCompleteEdit;  // UIEditMode.OnCompleteEdit

    // The food floor's bowls.
    std::function<void(int)> showCatFood;  // UICatFoodPopup.OnShow (slot)
    std::function<void()> refillCatFood;   // UICatFoodPopup.Refill
    std::function<void()> onPutFood;       // VisitorController.OnPutFood: a visitor may come to eat
    // The tutorial's ClickPanel.OnClickBowl, given the action that refills
    // the open food popup, and its EditBowlComplete.
    std::function<void(std::function<void()>)> onClickBowl;
    std::function<void()> editBowlComplete;

    // What an area calls when it opens.
    std::function<void()> timeSetUp;         // TimeController.SetUp
    std::function<void()> putVisitor;        // VisitorController.PutVisitor
    std::function<void()> putCatOnlyEating;  // CatController.PutCatOnlyEating

    IController* Controller() const { return getController ? getController() : nullptr; }
    static bool Ask(const std::function<bool()>& query) { return query && query(); }
};

}  // namespace catnook
