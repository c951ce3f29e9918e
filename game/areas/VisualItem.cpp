/*
 * The visual of one placed item: its picture, fade, tap box and lamp glow, plus links to whoever
 * sits on it. Copies are reused, so OnSpawn has to reset what the previous use left behind. One
 * collider serves three kinds of tap, and the flags isRewardTv and isDrawable, together with edit
 * mode, decide in OnClick which one is meant. GameManager's isCanEdit is shared with the area
 * controllers and decides whether the collider stays on when a special use ends.
 */
#include "game/areas/VisualItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/areas/LoungeController.h"
#include "game/areas/SpriteBox.h"
#include "game/core/GameManager.h"
#include "game/core/IController.h"
#include "game/drawing/UIDraw.h"
#include "game/menus/UIMoreLoves.h"
#include "game/menus/UIReward.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/world/NightLight.h"
#include "game/world/TimeScene.h"

namespace catnook {

namespace {

bool IsCanEdit() { return GameManager::ins && GameManager::ins->isCanEdit; }

void SetCanEdit(bool canEdit) {
    if (GameManager::ins) GameManager::ins->isCanEdit = canEdit;
}

bool IsDrawOnShow() { return UIDraw::ins && UIDraw::ins->isOnShow; }

// The lamps, by their pictures' folder, and the height of their light in
// the picture (a fraction of it from the bottom).
struct Lamp {
    std::string_view folder;
    float lightHeight;
};
constexpr Lamp kLamps[] = {{"lounge/lamp/", 0.68f}, {"bedroom/pendant/", 0.24f}, {"garden/lamp/", 0.81f}};

// Matches by folder prefix; the closing slash in each entry keeps a folder whose name merely
// begins the same from matching. Null means the sprite is no lamp.
const Lamp* LampOf(std::string_view sprite) {
    for (const Lamp& lamp : kLamps)
        if (sprite.starts_with(lamp.folder)) return &lamp;
    return nullptr;
}

}  // namespace

Prefab VisualItem::Template() {
    return Prefab::Of<VisualItem>("VisualItem", [](engine::GameObject& object, VisualItem& visual) {
        object.SetTag("Item");
        visual.sr = object.AddComponent<engine::SpriteRenderer>();
        visual.fade = object.AddComponent<engine::AlphaGroup>();
        visual.col = object.AddComponent<engine::BoxCollider>();
        visual.col->SetEnabled(false);
        engine::GameObject* glow = object.GetWorld().CreateObject("Glow", &object);
        // One above kTintOrder, so the glow sorts over that layer and not under it.
        glow->SetSortingOrder(kTintOrder + 1);
        visual.light = glow->AddComponent<NightLight>();
        visual.light->glow = glow->AddComponent<engine::SpriteRenderer>();
        visual.light->glow->SetSprite("weather/lamp_glow");
        visual.light->glow->SetEnabled(false);
    });
}

void VisualItem::OnSpawn(std::string_view sprite, int order, int indexOfMapValue) {
    // Both tap flags are cleared first; a reused copy would otherwise still open the reward or the
    // drawing screen.
    isRewardTv = false;
    isDrawable = false;
    // Whoever sat on the previous piece leaves with it.
    if (isHasCat && cat) cat->SetActive(false);
    isHasCat = false;
    if (isHasHuman1 && human1) human1->SetActive(false);
    isHasHuman1 = false;
    if (isHasHuman2 && human2) human2->SetActive(false);
    isHasHuman2 = false;
    isHasVisitor = false;
    cat = human1 = human2 = nullptr;

    indexOfMap = indexOfMapValue;
    if (sr && !sr->SetSprite(sprite))
        engine::Log::Error("VisualItem: no sprite \"" + std::string(sprite) + "\" for slot " +
                           std::to_string(indexOfMap));
    Object().SetSortingOrder(order);
    if (light) {
        const Lamp* lamp = LampOf(sprite);
        light->isLamp = lamp && sr;
        if (light->isLamp) {
            const engine::Rect box = sr->LocalBounds();
            // Centred across the picture, at the lamp's fraction of its height. For a
            // "lounge/lamp/" sprite whose box has y -1 and h 2, the light sits at -1 + 2 * 0.68 =
            // 0.36.
            light->Object().SetLocalPosition({box.x + box.w / 2, box.y + box.h * lamp->lightHeight});
        }
    }

    Object().SetLocalScale(0.0f);
    // A copy back from the pool may have had its picture switched off.
    SetShown(true);
    ShowInMap();
    // A tween left from an earlier spawn would go on scaling the object against the new one. The
    // new one grows from 0 to 1.1 and settles at 1.
    spawnTween.Kill();
    auto& tweens = GetWorld().Tweens();
    spawnTween = tweens.NewSequence()
                     .Append(tweens.Scale(&Object(), 1.1f, 0.2f))
                     .Append(tweens.Scale(&Object(), 1.0f, 0.05f));

    // Has to follow SetSprite, because the box is measured from the new picture. The collider then
    // stays off until a Show call turns it on.
    AutoFillingCollider();
    SetColliderOn(false);
}

void VisualItem::SetShown(bool shown) {
    if (sr) sr->SetEnabled(shown);
    ApplyFade();
}

void VisualItem::ShowInMap() {
    mapAlpha_ = 1.0f;
    ApplyFade();
}

void VisualItem::HiddenInMap() {
    mapAlpha_ = kHiddenAlpha;
    ApplyFade();
}

// Combines two independent states. While the visual is not shown, alpha is 0 whatever mapAlpha_
// holds; the remembered map alpha takes effect again with SetShown(true).
void VisualItem::ApplyFade() {
    if (fade) fade->SetAlpha(IsShown() ? mapAlpha_ : 0.0f);
}

void VisualItem::ShowCollider2D() { SetColliderOn(true); }

// A television with a reward waiting keeps its collider. isDrawable is not checked, so a name
// board needs ShowColliderDraw afterwards to stay tappable.
void VisualItem::HiddenCollider2D() {
    if (!isRewardTv) SetColliderOn(false);
}

void VisualItem::AutoFillingCollider() {
    if (col && sr) FitBoxToSprite(*col, *sr);
}

void VisualItem::SetUpCat(engine::GameObject& catObject) {
    cat = &catObject;
    isHasCat = true;
}

void VisualItem::SetUpHuman1(engine::GameObject& person) {
    human1 = &person;
    isHasHuman1 = true;
}

void VisualItem::SetUpHuman2(engine::GameObject& person) {
    human2 = &person;
    isHasHuman2 = true;
}

// A visitor is recorded as a flag only; unlike the cat and the people, no object is linked here
// for OnSpawn to hide.
void VisualItem::SetUpVisitor() { isHasVisitor = true; }

void VisualItem::ShowColliderTv() {
    isRewardTv = true;
    SetColliderOn(true);
}

void VisualItem::HideColliderTv() {
    isRewardTv = false;
    // The same box takes the taps that select an item, so it stays on while editing is allowed.
    if (!IsCanEdit()) SetColliderOn(false);
}

void VisualItem::ShowColliderDraw() {
    isDrawable = true;
    SetColliderOn(true);
}

void VisualItem::HideColliderDraw() {
    isDrawable = false;
    if (!IsCanEdit()) SetColliderOn(false);
}

// The order sets the priority. A waiting reward wins even in edit mode; next, an ordinary item, or
// any item in edit mode, is selected; only a drawable item outside edit mode opens the drawing
// screen, and not while that screen or UIMoreLoves is showing.
void VisualItem::OnClick() {
    if (isRewardTv) {
        OpenTvReward();
        return;
    }
    if (!isDrawable || (UIEditMode::ins && UIEditMode::ins->isOnEditMode)) {
        if (IController* controller = GameManager::ins ? GameManager::ins->GetController() : nullptr)
            controller->OnSelectItem(indexOfMap);
        if (UIEditMode::ins) UIEditMode::ins->OnSelectItem(indexOfMap);
        return;
    }
    if ((UIMoreLoves::ins && UIMoreLoves::ins->isOnShow) || IsDrawOnShow()) return;
    if (UIDraw* draw = UIDraw::Ins()) draw->OnShow();
}

void VisualItem::OpenTvReward() {
    if ((UIMoreLoves::ins && UIMoreLoves::ins->isOnShow)) return;
    engine::Log::Info("Reward Loves");
    // Editing is off while the reward window is up; the callback allows it again only if edit mode
    // is on by then.
    SetCanEdit(false);
    if (!UI::ins || !UI::ins->tvReward) return;
    // The window may outlive this visual: find it again by id when the reward comes.
    engine::World& world = GetWorld();
    const int id = Object().InstanceId();
    UI::ins->tvReward->OnShow([&world, id] {
        // Must come before HideColliderTv, which reads isCanEdit to decide whether the collider
        // stays on for selecting.
        if ((UIEditMode::ins && UIEditMode::ins->isOnEditMode)) SetCanEdit(true);
        if (GameManager::ins) GameManager::ins->IsGotRewardTv(true);
        if (engine::GameObject* object = world.FindById(id))
            if (auto* tv = object->GetComponent<VisualItem>()) tv->HideColliderTv();
        if (LoungeController::ins) LoungeController::ins->UpdateTelevision();
    }, sr ? sr->Sprite() : engine::kNoSprite);
}

// Drops the links without deactivating the linked objects, unlike OnSpawn, so the next spawn finds
// nobody left to hide. isRewardTv is not touched here; OnSpawn resets it.
void VisualItem::OnDisable() {
    isDrawable = false;
    isHasHuman1 = isHasHuman2 = isHasCat = isHasVisitor = false;
    cat = human1 = human2 = nullptr;
}

void VisualItem::SetColliderOn(bool on) {
    if (col) col->SetEnabled(on);
}

}  // namespace catnook
