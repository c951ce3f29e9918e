#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/scene/SceneSingleton.h"
#include "game/ui/IPopup.h"

namespace engine {
class GameObject;
struct Rect;
}
namespace engine::ui {
class Button;
class Text;
}

namespace catnook {

class IController;

// The thin bar that stays on screen while the player works in the house.
// Free editing (from the settings panel): tap a placed item, then a hint to
// move it there, or store it, or drop the selection. Placement (from the
// shop or the owned items): one item, pattern or bowl is previewed, and the
// outcome goes to whoever opened the bar through the three handler lists.
//
// The lists are cleared only when a placement opens, never after they run:
// a handler set before the interaction must still be there when it ends.
// They go with the bar: a handler lives no longer than its scene.
class UIEditMode : public IPopup, public engine::SceneSingleton<UIEditMode> {
public:
    using OnPutComplete = std::function<void()>;

    // The bar is open in either mode.
    bool isOnEditMode = false;
    // Placement mode, as opposed to free editing.
    bool isEditFromShop = false;
    // Confirmed; kept in storage (followed by onPutCancel); cancelled.
    std::vector<OnPutComplete> onPutComplete;
    std::vector<OnPutComplete> onPutMine;
    std::vector<OnPutComplete> onPutCancel;

    // Publishes ins.
    void OnStart();

    engine::ui::Button* cancelBtn = nullptr;
    engine::ui::Button* cancel2Btn = nullptr;
    engine::ui::Button* moveMineBtn = nullptr;
    // Takes the last move of free editing back; shown while there is one
    // and no piece is picked.
    engine::ui::Button* undoBtn = nullptr;
    // The storage and cancel buttons.
    engine::GameObject* hasMoveMine = nullptr;
    // A group without the storage button; kept hidden.
    engine::GameObject* hasntMoveMine = nullptr;
    // Tells the player what a tap on the house does now.
    engine::ui::Text* hintTxt = nullptr;
    // The map slot of the item selected in free editing.
    int selectIndex = 0;

    static constexpr const char* kPickText = "Pick a piece";
    static constexpr const char* kMoveText = "Tap a place";
    static constexpr const char* kPlaceText = "Tap to place";
    // A floor or wall pattern shows at once: there is nothing to tap.
    static constexpr const char* kPreviewText = "Done keeps it, Cancel puts it back";

    // Free editing.
    void OnShow() override;
    // Placement of (itemType, itemIndex) in the current area; item type -1
    // is a bowl on the food floor. Empties the three lists: the caller adds
    // its handlers right after.
    // The bar names the piece when `pieceName` is given.
    void ShowFromShop(int itemType, int itemIndex, const std::string& pieceName = {});
    // Placement of a floor (0) or wall (1) pattern, previewed by `c`.
    void ShowRenovationFromShop(int revoType, int itemIndex, IController& c);

    // A placed item or a bowl on slot `index` was tapped.
    void OnSelectItem(int index);
    // A moved item has landed.
    void OnCompleteEdit();
    // The previewed new item was dropped on a slot.
    void OnCompletePut();
    // The placed piece stands on a slot: Done may confirm it now.
    void OnItemDropped();
    // Done (the close button) confirms something: always in free editing,
    // in placement only once the piece was dropped (confirming nothing would
    // pay for, or place, a piece that stands nowhere). Until then the button
    // takes no taps.
    bool CanConfirm() const { return canConfirm_; }

    // Close or confirm.
    void OnClose() override;
    void MoveMine();
    void CancelSelect();
    void OnExitNotClosePopup() override;

    // A move in free editing is done: `undo` puts the area back as it was
    // before it (a piece the move sent to storage included). Only the last
    // move is kept, and only while the bar stays open.
    void OfferUndo(OnPutComplete undo);
    bool CanUndo() const { return static_cast<bool>(undo_); }
    void UndoLastMove();

    // Escape drops what is pending (a placement, a picked piece) instead of
    // keeping it; with nothing pending it ends free editing.
    engine::ui::Button* EscapeButton() const override;

    // The first run's own exits: they confirm the placement and close the
    // bar. After the television, while the first run goes on, the bar says
    // so a second later (onTutorialEditClosed: the feeding part follows);
    // after the bowl the interface takes the pointer again.
    void OnCloseInTutorial();
    void OnCloseInTutorialBowl();
    static constexpr float kTutorialNextDelay = 1.0f;
    engine::Event<> onTutorialEditClosed;

    // Runs a handler list in the order appended; the list stays as it is.
    static void Run(const std::vector<OnPutComplete>& handlers);

    // The names of the house's objects a player taps while editing: the
    // bar keeps clear of them.
    static constexpr const char* kTapTargets[] = {"HintItem", "VisualItem", "BowlItem"};
    // The cats the player watches while arranging their house: where the
    // tap targets leave the bar a choice of edge, it keeps clear of them.
    static constexpr const char* kCatFigures[] = {"Cat", "WildCat"};

    // At the top edge of the screen rather than the bottom.
    bool IsAtTop() const { return isAtTop_; }

protected:
    void Awake() override;
    // Low slots of every area lie under the bar at the bottom edge: while
    // open, the bar goes to the top edge whenever that covers fewer of the
    // house's tap targets (or as many, and fewer cats), and back when it
    // does not.
    void LateUpdate() override;

private:
    // Where the bar's rect sits: anchors, pivot and offset.
    struct Placement {
        engine::Vec2 anchorMin, anchorMax, pivot, position;
    };
    void PlaceAtTop(bool top);
    // Active objects of these names whose collider's centre lies in this screen rect.
    template <size_t N>
    int CountUnder(const char* const (&names)[N], const engine::Rect& screen) const;

    // Opens the bar over the house, whose taps reach the scene.
    void ShowOverHouse(bool isFromShop);
    // Back to closed: taps on the house off (except where the area keeps
    // them), the dim panel catches taps again, both flags down.
    void ResetEditState();
    // Taps on the house off, except on the areas that always keep them.
    static void ApplyAreaTapRule();
    void EndTutorialEdit();
    void ClearHandlers();
    void SetGroups(bool moveMine);
    void SetHint(const std::string& text);
    static void ShowHud();
    // The current area's own screen (its back button) has nothing to do
    // while the bar is open: it goes with the HUD.
    static void ShowAreaScreen(bool shown);
    void ForgetUndo();
    void RefreshUndo();
    static void PanelCatchesTaps(bool catches);

    void SetCanConfirm(bool canConfirm);

    Placement bottom_;
    bool isAtTop_ = false;
    bool canConfirm_ = true;
    OnPutComplete undo_;
};

}  // namespace catnook
