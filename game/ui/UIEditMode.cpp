/*
 * Runs the bar that edits the house, either freely or to place one new piece. OnShow, ShowFromShop
 * and ShowRenovationFromShop all open it through ShowOverHouse, which hides the HUD and the area
 * screen and sets isEditFromShop. The close, store and cancel exits branch on that flag: placement
 * runs the opener's handler lists, free editing calls the current area. ResetEditState clears the
 * flag, so the handlers run before it. The undo button is worked out afresh from the flags and the
 * visible group, so RefreshUndo has to follow a change to them.
 */
#include "game/ui/UIEditMode.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHitTester.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/Extension.h"
#include "game/core/GameManager.h"
#include "game/core/IController.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"

namespace catnook {

namespace {

// Calls the current area, or says why nothing happened.
template <class Call>
void OnArea(const char* what, Call call) {
    if (IController* c = GameManager::ins ? GameManager::ins->GetController() : nullptr) {
        call(*c);
    } else {
        engine::Log::Error(std::string("edit mode: no current area for ") + what);
    }
}

// Whether the scene's tap loop reaches the house.
void SetCanEdit(bool canEdit) {
    if (GameManager::ins) GameManager::ins->isCanEdit = canEdit;
}

}  // namespace

void UIEditMode::OnStart() { Publish(); }

void UIEditMode::Awake() {
    IPopup::Awake();
    // Saved before PlaceAtTop can move the bar. Both placements are computed from this copy, so
    // repeated switches add up no drift.
    if (const engine::ui::RectTransform* rect = Object().Rect())
        bottom_ = {rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), Object().LocalPosition()};
    if (cancelBtn) cancelBtn->AddListener([this] { CancelSelect(); });
    if (cancel2Btn) cancel2Btn->AddListener([this] { CancelSelect(); });
    if (moveMineBtn) moveMineBtn->AddListener([this] { MoveMine(); });
    if (undoBtn) undoBtn->AddListener([this] { UndoLastMove(); });
    // Enter keeps what is shown, as Done does.
    defaultBtn = closeBtn;
}

// Does nothing when the bar is already at the wanted edge, which lets LateUpdate call it each
// frame. Mirroring swaps the anchors' min and max: a y range of 0 to 0.2 becomes 0.8 to 1, a pivot
// of 0 becomes 1, and an offset of 20 becomes -20.
void UIEditMode::PlaceAtTop(bool top) {
    engine::ui::RectTransform* rect = Object().Rect();
    if (!rect || top == isAtTop_) return;
    isAtTop_ = top;
    if (!top) {
        rect->SetAnchors(bottom_.anchorMin, bottom_.anchorMax);
        rect->SetPivot(bottom_.pivot);
        Object().SetLocalPosition(bottom_.position);
        return;
    }
    // The top placement mirrors the layout's bottom one.
    rect->SetAnchors({bottom_.anchorMin.x, 1.0f - bottom_.anchorMax.y}, {bottom_.anchorMax.x, 1.0f - bottom_.anchorMin.y});
    rect->SetPivot({bottom_.pivot.x, 1.0f - bottom_.pivot.y});
    Object().SetLocalPosition({bottom_.position.x, -bottom_.position.y});
}

template <size_t N>
int UIEditMode::CountUnder(const char* const (&names)[N], const engine::Rect& screen) const {
    const engine::World& world = GetWorld();
    const engine::SceneInspector inspector(world);
    int count = 0;
    for (const char* name : names) {
        for (const engine::GameObject* target : world.FindAllActive(name)) {
            // The centre decides: a target whose edge alone lies under the bar is not counted, nor
            // is one without a collider centre.
            const auto centre = inspector.ColliderWorldCenter(*target);
            if (centre && screen.Contains(world.Camera().WorldToScreen(*centre))) ++count;
        }
    }
    return count;
}

void UIEditMode::LateUpdate() {
    if (!isOnEditMode) return;
    const auto here = engine::SceneInspector(GetWorld()).ScreenRect(Object());
    if (!here) return;
    // The same rect at the other edge.
    const float screenHeight = static_cast<float>(GetWorld().Camera().ViewportHeight());
    // On a screen 1000 high, a bar at y 900 with height 100 mirrors to y 0.
    const engine::Rect there{here->x, screenHeight - here->y - here->h, here->w, here->h};
    // Both edges are named whichever one the bar is on now, so moving it does not change the
    // comparison and it does not flip back and forth.
    const engine::Rect& atTop = isAtTop_ ? *here : there;
    const engine::Rect& atBottom = isAtTop_ ? there : *here;
    const auto covered = [this](const engine::Rect& screen) {
        return std::pair{CountUnder(kTapTargets, screen), CountUnder(kCatFigures, screen)};
    };
    // Pairs compare tap targets first and cats second: (1, 3) at the top beats (2, 0) at the
    // bottom, and (1, 0) beats (1, 2). A full tie is not less, so the bar goes to the bottom.
    PlaceAtTop(covered(atTop) < covered(atBottom));
}

void UIEditMode::Run(const std::vector<OnPutComplete>& handlers) {
    // A handler may open the next placement, which empties the lists.
    const std::vector<OnPutComplete> running = handlers;
    for (const OnPutComplete& handler : running)
        if (handler) handler();
}

void UIEditMode::PanelCatchesTaps(bool catches) {
    if (UI::ins && UI::ins->popup && UI::ins->popup->panel) UI::ins->popup->panel->SetRaycastTarget(catches);
}

void UIEditMode::ShowHud() {
    if (UI::ins && UI::ins->general) UI::ins->general->Object().SetActive(true);
}

void UIEditMode::ShowAreaScreen(bool shown) {
    if (!UI::ins || !GameManager::ins) return;
    const auto area = static_cast<size_t>(GameManager::ins->areaType);
    // A negative area turns into a huge size_t, so this one test covers both ends of the range.
    if (area >= UI::ins->areaScreens.size()) return;
    if (engine::GameObject* screen = UI::ins->areaScreens[area]) screen->SetActive(shown);
}

void UIEditMode::SetGroups(bool moveMine) {
    if (moveMine) Extension::Show(hasMoveMine);
    else Extension::Hide(hasMoveMine);
    Extension::Hide(hasntMoveMine);
    // After the groups are switched, because RefreshUndo reads whether hasMoveMine is active to
    // tell if a piece is picked.
    RefreshUndo();
}

void UIEditMode::RefreshUndo() {
    if (!undoBtn) return;
    const bool picking = hasMoveMine && hasMoveMine->ActiveSelf();
    undoBtn->Object().SetActive(CanUndo() && isOnEditMode && !isEditFromShop && !picking);
}

void UIEditMode::ForgetUndo() {
    undo_ = nullptr;
    RefreshUndo();
}

void UIEditMode::OfferUndo(OnPutComplete undo) {
    undo_ = std::move(undo);
    RefreshUndo();
}

void UIEditMode::UndoLastMove() {
    if (!CanUndo()) return;
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    // Emptied before the call, so an undo that offers a new one through OfferUndo does not have it
    // wiped afterwards.
    const OnPutComplete undo = std::exchange(undo_, nullptr);
    RefreshUndo();
    SetHint(kPickText);
    undo();
}

engine::ui::Button* UIEditMode::EscapeButton() const {
    const bool picking = hasMoveMine && hasMoveMine->ActiveSelf();
    return isEditFromShop || picking ? cancelBtn : closeBtn;
}

void UIEditMode::SetHint(const std::string& text) {
    if (hintTxt) hintTxt->SetText(text);
}

void UIEditMode::ShowOverHouse(bool isFromShop) {
    IPopup::OnShow();
    // Each opening starts from the bottom edge; LateUpdate then picks the better one.
    PlaceAtTop(false);
    isEditFromShop = isFromShop;
    SetHint(isFromShop ? kPlaceText : kPickText);
    // The popup panel would otherwise take the taps meant for the house.
    PanelCatchesTaps(false);
    if (UI::ins && UI::ins->general) UI::ins->general->Object().SetActive(false);
    ShowAreaScreen(false);
    isOnEditMode = true;
    // A move from an earlier opening must not be undone in this one.
    ForgetUndo();
}

void UIEditMode::SetCanConfirm(bool canConfirm) {
    // Kept apart from the button, so CanConfirm answers even when no closeBtn is wired.
    canConfirm_ = canConfirm;
    if (closeBtn) closeBtn->SetInteractable(canConfirm);
}

// Leaves the handler lists alone: with isEditFromShop false, OnClose, MoveMine and CancelSelect do
// not run them.
void UIEditMode::OnShow() {
    ShowOverHouse(false);
    SetCanConfirm(true);
    SetCanEdit(true);
    OnArea("OnOpenCollider2D", [](IController& c) { c.OnOpenCollider2D(); });
    SetGroups(false);
}

void UIEditMode::ClearHandlers() {
    onPutComplete.clear();
    onPutMine.clear();
    onPutCancel.clear();
}

void UIEditMode::ShowFromShop(int itemType, int itemIndex, const std::string& pieceName) {
    ClearHandlers();
    ShowOverHouse(true);
    // A piece named Sofa gives "Tap to place: Sofa".
    if (!pieceName.empty()) SetHint(std::string(kPlaceText) + ": " + pieceName);
    // Before the area is called: if the area drops the piece during that call, OnItemDropped's
    // permission to confirm must not be overwritten here.
    SetCanConfirm(false);
    SetCanEdit(true);
    OnArea("OnSelectItemFromShop", [&](IController& c) { c.OnSelectItemFromShop(itemType, itemIndex); });
    SetGroups(true);
}

void UIEditMode::ShowRenovationFromShop(int revoType, int itemIndex, IController& c) {
    ClearHandlers();
    // Taps on the house stay as the area has them: a pattern needs no hint.
    ShowOverHouse(true);
    SetHint(kPreviewText);
    // The pattern shows at once: there is nothing to drop.
    SetCanConfirm(true);
    // The preview goes to the controller the caller passed in, not to one looked up through the
    // game manager.
    c.OnChangeFloorWallOnEdit(revoType, itemIndex);
    SetGroups(true);
}

void UIEditMode::OnSelectItem(int index) {
    selectIndex = index;
    // In placement the hint keeps naming the new piece.
    if (!isEditFromShop) SetHint(kMoveText);
    Extension::Show(hasMoveMine);
    RefreshUndo();
}

void UIEditMode::OnCompleteEdit() {
    // Hiding the group ends the pick, so an undo on offer shows again.
    SetGroups(false);
    SetHint(kPickText);
}

void UIEditMode::OnCompletePut() {
    SetGroups(true);
    OnItemDropped();
}

void UIEditMode::OnItemDropped() { SetCanConfirm(true); }

void UIEditMode::ApplyAreaTapRule() {
    // On the food floor and the rooftop the house is always tappable.
    const bool areaKeepsTaps = GameManager::ins && (GameManager::ins->areaType == AreaType::FoodFloor ||
                                                    GameManager::ins->areaType == AreaType::Rooftop);
    if (!areaKeepsTaps) SetCanEdit(false);
}

// Shared by the exits of both modes. It does not bring the HUD back: free editing and the tutorial
// exits call ShowHud themselves. Both flags drop before ForgetUndo, so its refresh sees a closed
// bar.
void UIEditMode::ResetEditState() {
    ApplyAreaTapRule();
    PanelCatchesTaps(true);
    ShowAreaScreen(true);
    isOnEditMode = false;
    isEditFromShop = false;
    ForgetUndo();
}

void UIEditMode::OnClose() {
    if (isEditFromShop) {
        // Runs while both mode flags are still set, so handlers see the placement as open.
        Run(onPutComplete);
        ResetEditState();
        // The window that comes back takes the popup slot over.
        Object().SetActive(false);
    } else {
        ResetEditState();
        IPopup::OnClose();
        ShowHud();
        OnArea("OnExitCollider2D", [](IController& c) { c.OnExitCollider2D(); });
    }
    OnArea("HiddenHint", [](IController& c) { c.HiddenHint(); });
}

void UIEditMode::MoveMine() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    if (isEditFromShop) {
        // Storing a piece also ends its preview, so the cancel handlers follow the storage ones.
        Run(onPutMine);
        Run(onPutCancel);
        ResetEditState();
        Object().SetActive(false);
        OnArea("HiddenHint", [](IController& c) { c.HiddenHint(); });
    } else {
        // The last move's undo would bring back what is stored now.
        ForgetUndo();
        SetGroups(false);
        SetHint(kPickText);
        // selectIndex is the slot from the last OnSelectItem.
        OnArea("OnMoveMineObject", [this](IController& c) { c.OnMoveMineObject(selectIndex); });
    }
}

// Placement closes the bar. Free editing drops just the selection: the bar stays open and the last
// move can still be undone.
void UIEditMode::CancelSelect() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    if (isEditFromShop) {
        Run(onPutCancel);
        ResetEditState();
        Object().SetActive(false);
        OnArea("HiddenHint", [](IController& c) { c.HiddenHint(); });
    } else {
        SetGroups(false);
        SetHint(kPickText);
        OnArea("OnCancelSelect", [this](IController& c) { c.OnCancelSelect(selectIndex); });
    }
}

void UIEditMode::OnExitNotClosePopup() {
    // Giving the slot away ends the placement mode only: the exit that
    // follows (confirm, store, cancel) still runs with the bar's state.
    PanelCatchesTaps(true);
    ApplyAreaTapRule();
    // isOnEditMode stays set, unlike in ResetEditState. If a handler run by OnClose leads here,
    // OnClose has already chosen its branch, so clearing this flag does not redirect it.
    isEditFromShop = false;
    ForgetUndo();
    IPopup::OnExitNotClosePopup();
    ShowHud();
    ShowAreaScreen(true);
    OnArea("OnExitCollider2D", [](IController& c) { c.OnExitCollider2D(); });
}

void UIEditMode::OnCloseInTutorial() {
    EndTutorialEdit();
    if (!GameManager::ins || !GameManager::ins->IsOnTutorial) return;
    GetWorld()
        .Tweens()
        .DelayedCall(kTutorialNextDelay,
                     [this] {
                         // Checked again because the tutorial may end during the one-second wait.
                         if (GameManager::ins && GameManager::ins->IsOnTutorial) onTutorialEditClosed.Invoke();
                     })
        .LinkTo(Object());
}

void UIEditMode::OnCloseInTutorialBowl() {
    EndTutorialEdit();
    if (UI::ins && UI::ins->raycaster) UI::ins->raycaster->SetEnabled(true);
}

// Joins both branches of OnClose: it runs the confirm handlers as placement does, then closes the
// popup and restores the HUD as free editing does, whatever isEditFromShop says.
void UIEditMode::EndTutorialEdit() {
    Run(onPutComplete);
    ResetEditState();
    IPopup::OnClose();
    ShowHud();
    if (UI::ins && UI::ins->general) UI::ins->general->ControlNavigationBar(true);
    OnArea("OnExitCollider2D", [](IController& c) { c.OnExitCollider2D(); });
    OnArea("HiddenHint", [](IController& c) { c.HiddenHint(); });
}

}  // namespace catnook
