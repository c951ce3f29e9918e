#pragma once

#include <functional>

#include "game/core/CatPosition.h"
#include "game/areas/HumanSeat.h"
#include "game/common/Enums.h"

namespace catnook {

class HumanItem;
class IController;
class VisualItem;

// Calls from the house's tappable objects and its area controllers into
// parts of the game built elsewhere: the current area, the edit bar, the tap
// loop, the windows and the cat, visitor, people and time controllers.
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

    // What the area controllers call when furniture comes, goes or moves.
    std::function<void()> putVisitor;                   // VisitorController.PutVisitor
    std::function<void()> putCat;                       // CatController.PutCat
    std::function<void()> updatePosition;               // HumanController.UpdatePosition
    std::function<void()> updatePositionWithCache;      // HumanController.UpdatePositionWithCache
    std::function<bool()> checkOnSofa;                  // HumanController.CheckOnSofa
    std::function<void()> timeSetUp;                    // TimeController.SetUp
    std::function<void()> editComplete;                 // ClickPanel.EditComplete of the tutorial
    // The one-time help dialog of an area ("DialogTutorial", UIDialogTutorial
    // with the area's DialogType); the action runs when the player has read it.
    std::function<void(AreaType, std::function<void()>)> showAreaTutorial;
    // A cat of the cat controller's occupied places sits on this item.
    std::function<bool(const VisualItem&)> isCatOnItem;
    // CatController.CheckHasCatInItem: this seat of the item is taken.
    std::function<bool(const VisualItem&, const CatStatePosition&)> checkHasCatInItem;
    // The person's own side of being seated: parenting, appearance by the
    // person's type, HumanItem.OnShow, VisualItem.SetUpHuman1, or hiding
    // when the seat says there is none.
    std::function<void(HumanItem&, const HumanSeat&)> seatHuman;

    // The food floor's bowls.
    std::function<void(int)> showCatFood;  // UICatFoodPopup.OnShow (slot)
    std::function<void()> refillCatFood;   // UICatFoodPopup.Refill
    std::function<void()> onPutFood;       // VisitorController.OnPutFood: a visitor may come to eat
    std::function<void()> putCatOnlyEating;  // CatController.PutCatOnlyEating, when the floor opens
    // The tutorial's ClickPanel.OnClickBowl, given the action that refills
    // the open food popup, and its EditBowlComplete.
    std::function<void(std::function<void()>)> onClickBowl;
    std::function<void()> editBowlComplete;

    IController* Controller() const { return getController ? getController() : nullptr; }
    static bool Ask(const std::function<bool()>& query) { return query && query(); }
};

}  // namespace catnook
