/*
 * Runs the first run's tour as a chain in which each tap prepares the next. A tapped copy goes
 * through Press, which hides it and the guides, then drives the real interface and uses After to
 * look up the next control for Highlight. Where the player must tap in the house instead,
 * HighlightInHouse marks the place and the chain resumes through EditComplete, EditBowlComplete or
 * OnClickBowl. Accept leads into the second part by itself, while the third begins when
 * OnShowStep3 is called. The interface's input is off from OnShowStep2 until Finish turns it on
 * again and saves that the tour is done.
 */
#include "game/tutorial/ClickPanel.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHitTester.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SoftMaskOverlay.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/people/HumanController.h"
#include "game/pets/BowlItem.h"
#include "game/pets/UICatFoodPopup.h"
#include "game/save/SaveKeys.h"
#include "game/shop/UIMine.h"
#include "game/shop/UIMineItem.h"
#include "game/shop/UIMineView.h"
#include "game/shop/UIShopItemView.h"
#include "game/shop/UIShoppingPopup.h"
#include "game/shop/UIShoppingTab.h"
#include "game/shop/UITabView.h"
#include "game/areas/HintItem.h"
#include "game/tutorial/Spotlight.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UITabItem.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

// The first active object named `name` at or below `root`.
const engine::GameObject* FindActive(const engine::GameObject* root, std::string_view name) {
    // An inactive object ends the search of its whole branch, so a control in a closed window is
    // not found. The search goes depth first, and a parent wins over its children.
    if (!root || !root->ActiveInHierarchy()) return nullptr;
    if (root->Name() == name) return root;
    for (const engine::GameObject* child : root->Children())
        if (const engine::GameObject* found = FindActive(child, name)) return found;
    return nullptr;
}

// Passes a missing component on as a null object, which Highlight accepts and logs.
const engine::GameObject* ObjectOf(const engine::Component* c) { return c ? &c->Object() : nullptr; }

UIPopup& Popups() { return *UI::ins->popup; }

// The first active marker or bowl of the current area standing for `slot`
// (any slot when negative).
template <class T, class Slot>
const engine::GameObject* PlaceInHouse(const GameManager& game, Slot slotOf, int slot) {
    // The search by name covers the whole world, so the current area's root is needed to leave out
    // items that belong to other areas.
    const engine::GameObject* area = game.areaRoots[static_cast<size_t>(game.areaType)];
    for (engine::GameObject* o : game.GetWorld().FindAllActive(T::kObjectName)) {
        const T* item = o->GetComponent<T>();
        if (item && o->IsDescendantOf(area) && (slot < 0 || slotOf(*item) == slot)) return o;
    }
    return nullptr;
}

}  // namespace

// Call this once for a layout: a second call would add another ClickPanel and a second set of
// listeners to the same buttons, and each tap would then act twice.
ClickPanel& ClickPanel::Bind(const WindowLayout& layout, engine::SpriteLibrary& sprites, engine::GameObject& life) {
    engine::GameObject& root = layout.BindObject("panel");
    auto* p = root.AddComponent<ClickPanel>();
    p->life_ = &life;
    p->click = &layout.BindObject("click");
    p->acceptBtn = &layout.Bind<engine::ui::Button>("acceptBtn");
    p->panel = &layout.Bind<engine::ui::Image>("cover");
    p->cover = p->panel->Object().AddComponent<engine::ui::SoftMaskOverlay>(sprites, "ui/tutorial/cover");
    p->unmaskGo = &layout.BindObject("unmaskGo");
    p->cover->hole = p->unmaskGo;
    p->target = &layout.BindObject("target");
    p->targetBowlPut = &layout.BindObject("targetBowlPut");
    p->step1 = &layout.BindObject("step1");
    p->step2 = &layout.BindObject("step2");
    p->step3 = &layout.BindObject("step3");
    p->tip2 = &layout.BindObject("tip2");
    p->tip3 = &layout.BindObject("tip3");
    // Pairs the address of each button field with its name in the layout. The loop below must fill
    // the fields before the listeners are added, since those calls go through the same pointers.
    const std::pair<engine::ui::Button**, const char*> copies[] = {
        {&p->menuBtn, "menuBtn"},
        {&p->shopBtn, "shopBtn"},
        {&p->shopLoungeBtn, "shopLoungeBtn"},
        {&p->tabBtn, "tabBtn"},
        {&p->buyBtn, "buyBtn"},
        {&p->completeBtn, "completeBtn"},
        {&p->foodFloorBtn, "foodFloorBtn"},
        {&p->menuBtnStep3, "menuBtnStep3"},
        {&p->mineBtn, "mineBtn"},
        {&p->setupBowl, "setupBowl"},
        {&p->completeEditFoodFloorBtn, "completeEditFoodFloorBtn"},
        {&p->buyFoodBtn, "buyFoodBtn"},
    };
    for (const auto& [field, name] : copies) *field = &layout.Bind<engine::ui::Button>(name);

    p->acceptBtn->AddListener([p] { p->Accept(); });
    // Part 2: the television.
    p->menuBtn->AddListener([p] {
        p->Press(*p->menuBtn);
        p->tip2->SetActive(false);
        UI::ins->general->ShowMenu();
        // The menu's button is looked up when the delay ends, not when the tap comes, because
        // FindActive sees only objects that are active by then.
        p->After(timeStep, [p] { p->Highlight(*p->shopBtn, FindActive(&Popups().menu->Object(), "shopBtn")); });
    });
    p->shopBtn->AddListener([p] {
        p->Press(*p->shopBtn);
        auto* tab = UIPopup::As<UIShoppingTab>(Popups().shoppingTab);
        if (tab) tab->OnShow();
        p->After(timeStep, [p, tab] { p->Highlight(*p->shopLoungeBtn, tab ? ObjectOf(tab->loungeBtn) : nullptr); });
    });
    p->shopLoungeBtn->AddListener([p] {
        p->Press(*p->shopLoungeBtn);
        auto* shop = UIPopup::As<UIShoppingPopup>(Popups().shoppingPopup);
        if (shop) shop->OnShow(ShopTabType::Lounge);
        // Waits 1.1 s in all (0.3 + 0.8) before reading the tabs, as only those active in the
        // hierarchy count. The tab is matched by its displayed text, so that text and
        // kElectronicsTab must stay equal.
        p->After(timeStep + 0.8f, [p, shop] {
            const engine::GameObject* tab = nullptr;
            if (shop)
                for (const UITabItem* item : shop->tabView->items)
                    if (item->Object().ActiveInHierarchy() && item->tabName->GetText() == kElectronicsTab)
                        tab = ObjectOf(item->btn);
            p->Highlight(*p->tabBtn, tab);
        });
    });
    p->tabBtn->AddListener([p] {
        p->Press(*p->tabBtn);
        auto* shop = UIPopup::As<UIShoppingPopup>(Popups().shoppingPopup);
        if (shop) shop->tabView->OnClickTab(kElectronicsTab);
        p->After(timeStep, [p, shop] {
            const engine::GameObject* buy = nullptr;
            // The offer is picked by type and index, not by its position in the list, so
            // reordering the shop does not move the guide to another item. It has to be active,
            // and so on the tab opened just before.
            if (shop)
                for (const UIShopItem* offer : shop->shopView->itemGo->Entries())
                    if (offer->Object().ActiveInHierarchy() && offer->Type() == static_cast<int>(LoungeItemType::TiVi) &&
                        offer->Index() == 0)
                        buy = ObjectOf(offer->buyBtn);
            p->Highlight(*p->buyBtn, buy);
        });
    });
    p->buyBtn->AddListener([p] {
        p->Press(*p->buyBtn);
        auto* shop = UIPopup::As<UIShoppingPopup>(Popups().shoppingPopup);
        if (shop) shop->shopView->ClickBuyTelevision();
        // From here the tour waits for a tap in the house; EditComplete takes it up again. The
        // slot of -1 accepts any marker, so anySlot is never asked for its value.
        p->After(0.5f, [p] {
            const auto anySlot = [](const HintItem& h) { return h.index; };
            p->HighlightInHouse(*p->target, PlaceInHouse<HintItem>(*GameManager::ins, anySlot, -1));
        });
    });
    p->completeBtn->AddListener([p] {
        p->Press(*p->completeBtn);
        if (UIEditMode::ins) UIEditMode::ins->OnCloseInTutorial();
    });
    // Part 3: the bowl and the food.
    p->foodFloorBtn->AddListener([p] {
        p->Press(*p->foodFloorBtn);
        p->tip3->SetActive(false);
        UI::ins->general->ShowFoodFloor();
        p->After(timeStep + 1.0f, [p] { p->Highlight(*p->menuBtnStep3, ObjectOf(UI::ins->general->menuBtn)); });
    });
    p->menuBtnStep3->AddListener([p] {
        p->Press(*p->menuBtnStep3);
        UI::ins->general->ShowMenu();
        p->After(timeStep, [p] { p->Highlight(*p->mineBtn, FindActive(&Popups().menu->Object(), "mineBtn")); });
    });
    p->mineBtn->AddListener([p] {
        p->Press(*p->mineBtn);
        auto* mine = UIPopup::As<UIMine>(Popups().mine);
        if (mine) {
            mine->OnShowBowls();
            // The bowl the guide places is the first of the list: it must be in view.
            mine->view->rect->SetVerticalNormalizedPosition(1);
        }
        // The first active entry is taken and later ones are ignored, which matches the scroll to
        // the top made above.
        p->After(timeStep + 0.5f, [p, mine] {
            const engine::GameObject* bowl = nullptr;
            if (mine)
                for (const UIMineItem* entry : mine->view->itemGo->Entries())
                    if (!bowl && entry->Object().ActiveInHierarchy()) bowl = ObjectOf(entry->btn);
            p->Highlight(*p->setupBowl, bowl);
        });
    });
    p->setupBowl->AddListener([p] {
        p->Press(*p->setupBowl);
        auto* mine = UIPopup::As<UIMine>(Popups().mine);
        if (mine) mine->OnShowEditBowl();
        // Slot 0 is asked for by number here, unlike the television's marker. The later search for
        // the bowl itself uses slot 0 as well, so the two must be changed together.
        p->After(0.5f, [p] {
            const auto slot = [](const HintItem& h) { return h.index; };
            p->HighlightInHouse(*p->targetBowlPut, PlaceInHouse<HintItem>(*GameManager::ins, slot, 0));
        });
    });
    p->completeEditFoodFloorBtn->AddListener([p] {
        p->Press(*p->completeEditFoodFloorBtn);
        if (UIEditMode::ins) UIEditMode::ins->OnCloseInTutorialBowl();
        // The hint marker has served its purpose, so targetBowlPut is reused and moved over the
        // bowl now standing in slot 0. The player's tap on that bowl leads on to OnClickBowl.
        p->After(timeStep, [p] {
            const auto slot = [](const BowlItem& b) { return b.indexOfMap; };
            p->HighlightInHouse(*p->targetBowlPut, PlaceInHouse<BowlItem>(*GameManager::ins, slot, 0));
        });
    });
    p->buyFoodBtn->AddListener([p] {
        p->Press(*p->buyFoodBtn);
        p->Finish();
    });
    return *p;
}

// The delay is linked to the tutorial's root and not to this panel, because Accept switches the
// panel off and still needs a delayed call to bring it back for the second part.
void ClickPanel::After(float seconds, std::function<void()> action) {
    GetWorld().Tweens().DelayedCall(seconds, std::move(action)).LinkTo(*life_);
}

// With input off, `keptOn` names the one object whose controls still respond. It is cleared when
// input comes back, and nothing happens while there is no interface or raycaster.
void ClickPanel::InterfaceInput(bool on, engine::GameObject* keptOn) {
    if (!UI::ins || !UI::ins->raycaster) return;
    UI::ins->raycaster->SetEnabled(on);
    UI::ins->raycaster->SetKeptOn(on ? nullptr : keptOn);
}

void ClickPanel::HideGuides() {
    click->SetActive(false);
    unmaskGo->SetActive(false);
}

// Called first in each button's listener, so the old copy is gone before the real interface
// changes and before the next Highlight is scheduled.
void ClickPanel::Press(engine::ui::Button& pressed) {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    pressed.Object().SetActive(false);
    HideGuides();
}

namespace {

// Where the canvas point `at` (canvas units) falls in `o`'s parent, as
// the local position of `o`'s rect.
void PlaceAt(engine::GameObject& o, engine::Vec2 at, engine::Vec2 size) {
    // The point is taken through the inverse of the parent's matrix, but the size is used as
    // given. The result therefore matches the real control only while the parent's world scale is
    // 1; under a parent scaled to 0.5 it would appear at half the size.
    const engine::GameObject* parent = o.Parent();
    const engine::Vec2 local = parent ? parent->WorldMatrix().Inverse().Apply(at) : at;
    o.Rect()->SetSize(size);
    o.SetLocalPosition(local - o.Rect()->AnchorReference());
}

}  // namespace

// The copy is activated even when the real control was not found. It then appears at its last
// position and can still be tapped, so the tour goes on instead of stopping with the interface's
// input off.
void ClickPanel::Highlight(engine::ui::Button& copy, const engine::GameObject* real) {
    engine::GameObject& o = copy.Object();
    if (real && real->Rect()) {
        const engine::Rect bounds = engine::TransformedBounds(real->WorldMatrix(), real->Rect()->LocalRect());
        PlaceAt(o, bounds.Center(), bounds.Size());
    } else {
        engine::Log::Error("tutorial: no control to put " + o.Name() + " over; it stays where it was");
    }
    o.SetActive(true);
    SetUpPivot(o);
}

void ClickPanel::HighlightInHouse(engine::GameObject& marker, const engine::GameObject* place) {
    if (place) {
        const engine::World& world = GetWorld();
        // The object's own position is only the fallback: the centre of its first enabled collider
        // is preferred, since that is the area that takes the tap.
        engine::Vec2 centre = place->Position();
        for (const engine::Collider* c : place->GetComponents<engine::Collider>())
            if (c->Enabled()) {
                centre = c->WorldCenter();
                break;
            }
        const engine::ui::Canvas& canvas = world.Canvas();
        const engine::Vec2 screen = world.Camera().WorldToScreen(centre);
        // The house is drawn by the camera and the marker by the canvas, so the point goes from
        // world to screen and then back through the inverse of the canvas matrix. The marker keeps
        // its own size; only its position follows the place.
        const engine::Vec2 at =
            canvas.CanvasToScreenMatrix(canvas.ScreenWidth(), canvas.ScreenHeight()).Inverse().Apply(screen);
        PlaceAt(marker, at, marker.Rect()->Size());
    } else {
        engine::Log::Error("tutorial: no place in the house to point " + marker.Name() + " at");
    }
    SetUpPivot(marker);
}

// Puts the spotlight on `c` first and then the hand at its centre. `c` must already be in its
// final place, because both read its bounds at this moment and do not follow it later. Capturing
// it by reference works because SetUpUnMask runs the callback before it returns.
void ClickPanel::SetUpPivot(engine::GameObject& c) {
    SetUpUnMask(c, [this, &c] {
        const engine::Rect bounds = engine::TransformedBounds(c.WorldMatrix(), c.Rect()->LocalRect());
        PlaceAt(*click, bounds.Center(), click->Rect()->Size());
        click->SetLocalScale({0, 0});
        click->SetActive(true);
        auto& tweens = GetWorld().Tweens();
        // Tweens left from the previous highlight would go on changing the same scale, so they are
        // ended first. The hand then grows from 0 to 1.1 in 0.2 s and settles at 1 in another 0.03
        // s.
        tweens.KillObject(*click);
        tweens.Scale(click, 1.1f, kHandGrow)
            .OnComplete([this] { GetWorld().Tweens().Scale(click, 1.0f, kHandSettle).LinkTo(*click); })
            .LinkTo(*click);
    });
}

// Moves the hole of the cover over `c` and grows it from nothing. The hole is always laid out as a
// square of kSpotlightSize, and the scale alone fits it to the control.
void ClickPanel::SetUpUnMask(engine::GameObject& c, std::function<void()> onComplete) {
    const engine::Rect bounds = engine::TransformedBounds(c.WorldMatrix(), c.Rect()->LocalRect());
    PlaceAt(*unmaskGo, bounds.Center(), {kSpotlightSize, kSpotlightSize});
    unmaskGo->SetActive(true);
    unmaskGo->SetLocalScale({0, 0});
    auto& tweens = GetWorld().Tweens();
    tweens.KillObject(*unmaskGo);
    tweens.Scale(unmaskGo, SpotlightScale(bounds.Size()), kSpotlightTween).LinkTo(*unmaskGo);
    // Runs at once, while the spotlight is still growing, so the hand and the hole appear
    // together.
    if (onComplete) onComplete();
}

// The cover starts fully clear, waits 0.5 s and fades to 0.4 over another 0.4 s, so it is at full
// strength after 0.9 s. The accept button is a control of the panel itself and not a copy, so it
// needs no placing and goes straight to SetUpPivot.
void ClickPanel::OnShowStep1(std::function<void()> callBack) {
    panel->SetAlpha(0);
    Object().SetActive(true);
    step1->SetActive(true);
    step2->SetActive(false);
    step3->SetActive(false);
    HideGuides();
    onClose = std::move(callBack);
    After(kCoverDelay, [this] { GetWorld().Tweens().Fade(panel, kCoverAlpha, kCoverFade).LinkTo(*life_); });
    acceptBtn->Object().SetActive(true);
    SetUpPivot(acceptBtn->Object());
}

void ClickPanel::Accept() {
    Press(*acceptBtn);
    // The callback is taken out of the field before it runs, so it runs once and may set a new
    // onClose without having it wiped afterwards.
    if (onClose) std::exchange(onClose, {})();
    UI& ui = *UI::ins;
    ui.PlayFlash2(AreaType::Main, [this] {
        GameManager& game = *GameManager::ins;
        if (UI::ins->general) UI::ins->general->Object().SetActive(true);
        // One commit: the characters with their hearts, furniture and cat.
        catnook::PlayerCharacterInfo characters = game.PlayerCharacterInfo();
        // A copy of the chosen characters is handed over, so moving from it leaves the game's own
        // record untouched.
        game.MoveIn(std::move(characters), kGiftHearts);
        if (HumanController::ins) HumanController::ins->SetUp();
        step1->SetActive(false);
        Object().SetActive(false);
        After(1.0f, [this] { OnShowStep2(); });
    });
    // Seated once the lounge has opened with its new furniture.
    ui.PlayFlash([] {
        if (HumanController::ins) HumanController::ins->UpdatePosition();
    });
}

// Takes over from the greeting with the cover at its final strength and no fade. The copies are
// all hidden first, because Highlight shows one at a time and a leftover copy would still take
// taps.
void ClickPanel::OnShowStep2() {
    Object().SetActive(true);
    panel->SetAlpha(kCoverAlpha);
    step2->SetActive(true);
    tip2->SetActive(true);
    for (auto* b : {menuBtn, shopBtn, shopLoungeBtn, tabBtn, buyBtn, completeBtn}) b->Object().SetActive(false);
    InterfaceInput(false, &Object());
    Highlight(*menuBtn, ObjectOf(UI::ins->general->menuBtn));
}

// Only the hand is hidden at once; the spotlight stays on the marker until Highlight moves it to
// the edit mode's close button 0.3 s later.
void ClickPanel::EditComplete() {
    click->SetActive(false);
    After(timeStep, [this] { Highlight(*completeBtn, UIEditMode::ins ? ObjectOf(UIEditMode::ins->closeBtn) : nullptr); });
}

void ClickPanel::OnShowStep3() {
    Object().SetActive(true);
    panel->SetAlpha(kCoverAlpha);
    step2->SetActive(false);
    step3->SetActive(true);
    tip3->SetActive(true);
    for (auto* b : {foodFloorBtn, menuBtnStep3, mineBtn, setupBowl, completeEditFoodFloorBtn, buyFoodBtn})
        b->Object().SetActive(false);
    InterfaceInput(false, &Object());
    Highlight(*foodFloorBtn, ObjectOf(UI::ins->general->catFoodFloorBtn));
}

void ClickPanel::EditBowlComplete() {
    HideGuides();
    After(timeStep, [this] {
        Highlight(*completeEditFoodFloorBtn, UIEditMode::ins ? ObjectOf(UIEditMode::ins->closeBtn) : nullptr);
    });
}

// The callback is kept until buyFoodBtn is pressed, when Finish runs it. The wait of 0.4 s comes
// before the food window's refill button is looked up.
void ClickPanel::OnClickBowl(std::function<void()> callBack) {
    refill_ = std::move(callBack);
    HideGuides();
    After(0.4f, [this] { Highlight(*buyFoodBtn, UICatFoodPopup::ins ? ObjectOf(UICatFoodPopup::ins->refillBtn) : nullptr); });
}

// The bowl is filled first, so that the save below comes after the callback has run. IsOnTutorial
// is also cleared before saving, and onFinished comes last, so its listeners find the input
// restored and the key already set.
void ClickPanel::Finish() {
    if (refill_) std::exchange(refill_, {})();
    InterfaceInput(true, nullptr);
    GameManager& game = *GameManager::ins;
    game.IsOnTutorial = false;
    // The house the first run furnished is saved before the key that ends
    // it (a kill in between starts on that house all the same); the
    // account's copy is told afterwards and not waited for.
    game.SaveLocalData();
    game.storage().SetInt(game.UserKey(SaveKeys::Tutorial), 1);
    game.PostEntries({{std::string(SaveKeys::Tutorial), "1"}});
    engine::Log::Info("The first run is over");
    onFinished.Invoke();
}

}  // namespace catnook
