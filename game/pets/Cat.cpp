/*
 * Builds a cat's figure, poses it for one record of the house, and turns a tap into a request to
 * open that cat's minigames. SetUpFigure wires the components that the showing methods use without
 * null checks, so it has to run before them. A figure keeps the cat's index, not a pointer to its
 * record, and looks the record up again when it needs it.
 */
#include "game/pets/Cat.h"

#include <algorithm>

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/common/ListenerItem.h"
#include "game/core/GameManager.h"
#include "game/menus/UIMoreLoves.h"
#include "game/pets/CatController.h"
#include "game/pets/CatRig.h"
#include "game/ui/UI.h"
#include "game/world/TimeScene.h"

namespace catnook {

namespace {
// The tap target: the body of a sitting cat, from its feet up.
constexpr engine::Vec2 kHitSize{1.0f, 0.9f};
constexpr engine::Vec2 kHitOffset{0.0f, 0.45f};
}  // namespace

// The rig and the input are captured by reference and the icons by copy, so the first two must
// still exist whenever the lambda runs.
Prefab Cat::Template(const engine::RigData& rig, const engine::Input& input, Icons icons) {
    return Prefab::Of<Cat>(kObjectName, [&rig, &input, icons](engine::GameObject& object, Cat& cat) {
        SetUpFigure(object, cat, rig, input);
        cat.icons = icons;
    });
}

void Cat::SetUpFigure(engine::GameObject& object, Cat& figure, const engine::RigData& rig, const engine::Input& input) {
    figure.anim = object.AddComponent<engine::RigAnimation>();
    figure.anim->SetRig(&rig);
    figure.col = object.AddComponent<engine::BoxCollider>(kHitSize);
    figure.col->SetOffset(kHitOffset);
    figure.listener = object.AddComponent<ListenerItem>(input);
    figure.listener->col = figure.col;
    figure.notification = object.GetWorld().CreateObject("notification", &object);
    figure.notiObj = figure.notification->AddComponent<engine::SpriteRenderer>();
    figure.notification->SetActive(false);
}

// Hunger and leaving win over a ready game. A full cat with game times {120, 0, 45} shows
// kGameReady, since one timer has run out. With isKhoO set, or with no timers, it shows nothing.
std::optional<Cat::Bubble> Cat::BubbleFor(const PlayerCat& cat) {
    switch (cat.state) {
        case PlayerCatState::Hungry: return kHungry;
        case PlayerCatState::WaitToWalkAway: return kLeaving;
        case PlayerCatState::Eating: return std::nullopt;
        case PlayerCatState::Full: break;
        default: return std::nullopt;
    }
    if (cat.isKhoO) return std::nullopt;
    const auto& counts = cat.game.timeCounts;
    if (std::any_of(counts.begin(), counts.end(), [](int seconds) { return seconds <= 0; })) return kGameReady;
    return std::nullopt;
}

// The index is set first because ShowPose picks the skin by it. The bubble is placed last because
// its bone position comes from the pose just started.
void Cat::OnShow(int asset, const PlayerCat& cat, int orderLayer) {
    catIndex = cat.catIndex;
    ShowPose(asset, orderLayer);
    notification->SetSortingOrder(kBubbleOrder + orderLayer + 1);
    OnShowNotification(cat);
    notification->SetLocalPosition(BubbleOverHead());
}

void Cat::ShowPose(int asset, int orderLayer) {
    // A missing skin or pose is logged and the rest still runs, so the figure can still be tapped.
    if (!anim->SetSkin(CatRig::SkinName(catIndex)))
        engine::Log::Error("Cat: no skin \"" + CatRig::SkinName(catIndex) + "\" for cat " + std::to_string(catIndex));
    if (!anim->Play(asset, engine::Random::Instance().Range(0.0f, 1.0f)))
        engine::Log::Error("Cat: no pose " + std::to_string(asset) + " in the cat rig for cat " +
                           std::to_string(catIndex));
    anim->SetSortingOrder(orderLayer);
    Object().SetSortingOrder(orderLayer);

    // A reused figure may be in the middle of its last pop. Stopping that tween and resetting the
    // scale makes the new pop start from 1, rise to 1.1 in 0.2 seconds and fall back in 0.05.
    tween.Kill();
    Object().SetLocalScale(1.0f);
    auto& tweens = GetWorld().Tweens();
    tween = tweens.NewSequence()
                .Append(tweens.Scale(&Object(), kPopScale, kPopUpSeconds))
                .Append(tweens.Scale(&Object(), 1.0f, kPopDownSeconds));
    listener->SetUpAction([this] { OnClick(); });
}

void Cat::OnShowNotification(const PlayerCat& cat) {
    const auto bubble = BubbleFor(cat);
    notification->SetActive(bubble.has_value());
    if (bubble && !notiObj->SetSprite(icons[*bubble]))
        engine::Log::Error("Cat: no bubble sprite \"" + icons[*bubble] + "\"");
}

void Cat::OnShowNotification() {
    if (const PlayerCat* cat = CurCat())
        OnShowNotification(*cat);
    else
        notification->SetActive(false);
}

// The result points into the house's vector, so it must not be kept while cats are added or
// erased.
PlayerCat* Cat::FindCat(int catIndex) {
    if (!GameManager::ins) return nullptr;
    auto& cats = GameManager::ins->PlayerUnlockCat();
    auto it = std::find_if(cats.begin(), cats.end(), [catIndex](const PlayerCat& c) { return c.catIndex == catIndex; });
    return it == cats.end() ? nullptr : &*it;
}

engine::Vec2 Cat::BubbleOverHead() const { return anim->BoneLocalPosition(CatRig::kBubbleBone) + engine::Vec2{0, h}; }

engine::Rect Cat::FigureBounds() const {
    engine::Rect body = anim->DrawnBounds();
    // With no drawn parts to measure, the tap box stands in for the body.
    if (body.w <= 0) body = engine::TransformedBounds(Object().WorldMatrix(), col->LocalRect());
    // Up to the top of the head: the ears may reach into the bubble's tail.
    const float headTop = Object().WorldMatrix().Apply(anim->BoneLocalPosition(CatRig::kBubbleBone)).y;
    // The height is cut at the head bone. A body from y = 0 that is 1.4 high, with the head bone
    // at 1.1, gives a height of 1.1.
    return {body.x, body.y, body.w, headTop - body.y};
}

// The tutorial blocks the whole tap, while an open window blocks the minigames but still lets the
// cat meow.
void Cat::OnClick() {
    if (GameManager::ins && GameManager::ins->IsOnTutorial) return;
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Meow);
    if ((UI::ins && UI::ins->isOnShowUI) || (UIMoreLoves::ins && UIMoreLoves::ins->isOnShow)) return;
    // A second tap within the delay replaces the first call, so the window is asked for once.
    delayTween.Kill();
    // The cat is looked up when the window opens: it may have left meanwhile.
    delayTween = GetWorld().Tweens().DelayedCall(kOpenGamesDelay, [index = catIndex] {
        if (PlayerCat* cat = FindCat(index); cat && CatController::ins)
            CatController::ins->onShowMinigames.Invoke(*cat);
    });
}

}  // namespace catnook
