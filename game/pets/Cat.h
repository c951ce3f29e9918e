#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Rect.h"
#include "engine/input/Input.h"
#include "engine/rig/RigData.h"
#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"
#include "game/save/PlayerCat.h"

namespace engine {
class BoxCollider;
class GameObject;
class RigAnimation;
class SpriteRenderer;
}  // namespace engine

namespace catnook {

class ListenerItem;

// The figure of one house cat: the cat rig in the cat's skin, a bubble over
// its head that tells what it wants, and a collider that opens its minigames
// when tapped. Pooled; shown anew at every re-placement.
class Cat : public PoolItem {
public:
    // The bubble pictures: [0] hungry, [1] about to walk away, [2] a minigame is ready.
    using Icons = std::array<std::string, 3>;
    enum Bubble { kHungry = 0, kLeaving = 1, kGameReady = 2 };
    static inline const Icons kBubbleSprites = {"cats/bubbles/hungry", "cats/bubbles/leaving",
                                                "cats/bubbles/game_ready"};

    static constexpr const char* kObjectName = "Cat";
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopUpSeconds = 0.2f;
    static constexpr float kPopDownSeconds = 0.05f;
    static constexpr float kOpenGamesDelay = 0.2f;
    // How high the bubble's centre floats above the top of the head (the rig's bubble bone).
    static constexpr float kBubbleHeight = 0.5f;

    // An object named "Cat" with the rig, the bubble, its collider and tap listener.
    static Prefab Template(const engine::RigData& rig, const engine::Input& input, Icons icons);

    // Which bubble a cat shows, or none.
    static std::optional<Bubble> BubbleFor(const PlayerCat& cat);

    // Shows `cat` in the rig pose `asset`, drawn at `orderLayer` (the bubble
    // at kBubbleOrder plus one above it), with a little pop and from a random point of the pose's
    // loop so that a room of cats does not breathe in step.
    virtual void OnShow(int asset, const PlayerCat& cat, int orderLayer);
    virtual void OnShowNotification(const PlayerCat& cat);
    // With the cat this figure shows, as the house holds it now.
    virtual void OnShowNotification();

    // Where the bubble floats when nothing is in its way: over the head (local).
    engine::Vec2 BubbleOverHead() const;
    // What the figure covers on screen (world units): its drawn parts, up to the top of its head.
    engine::Rect FigureBounds() const;

    // The record of the cat this figure shows, or null when it has left.
    PlayerCat* CurCat() const { return FindCat(catIndex); }
    // The house cat with this index, or null.
    static PlayerCat* FindCat(int catIndex);

    engine::RigAnimation* anim = nullptr;
    engine::SequenceHandle tween;
    int catIndex = -1;
    engine::GameObject* notification = nullptr;
    engine::SpriteRenderer* notiObj = nullptr;
    engine::BoxCollider* col = nullptr;
    ListenerItem* listener = nullptr;
    float h = kBubbleHeight;
    Icons icons;

protected:
    // Gives `figure` on `object` the rig, the bubble, its collider and tap listener.
    static void SetUpFigure(engine::GameObject& object, Cat& figure, const engine::RigData& rig,
                            const engine::Input& input);
    // The pose in this figure's skin at `orderLayer`, the pop, and the tap action.
    void ShowPose(int asset, int orderLayer);
    // A tap on the figure.
    virtual void OnClick();

    engine::TweenHandle delayTween;
};

}  // namespace catnook
