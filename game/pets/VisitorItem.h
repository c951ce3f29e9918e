#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/input/Input.h"
#include "engine/rig/RigData.h"
#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"
#include "game/common/Enums.h"
#include "game/pets/AnimalClip.h"
#include "game/pets/MovePathData.h"
#include "game/pets/VisitorData.h"

namespace engine {
class BoxCollider;
class GameObject;
class RigAnimation;
class SpriteRenderer;
}  // namespace engine

namespace catnook {

class ListenerItem;

// The figure of one visitor: its rig in one of its poses, the heart icon of
// a gift it carries, and a tap box. It sits still on its seat, hovers about
// it (the insects) or walks a path. Pooled; shown anew at every re-placement.
class VisitorItem : public PoolItem {
public:
    static constexpr const char* kObjectName = "Visitor";
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopUpSeconds = 0.2f;
    static constexpr float kPopDownSeconds = 0.05f;
    // The heart icon is the interface's heart, drawn smaller over a visitor.
    static constexpr float kHeartScale = 0.55f;
    // A walk has this many passes, back and forth.
    static constexpr int kMonkeyPasses = 4;
    // Hovering: 4 to 6 points near the seat, one pass of 6 s, 10 passes back and forth.
    static constexpr int kFlyPointsMin = 4;
    static constexpr int kFlyPointsMax = 6;
    static constexpr float kFlySeconds = 6.0f;
    static constexpr int kFlyPasses = 10;

    // An object named "Visitor" with the rig, the heart icon (`heartSprite`),
    // its tap box and tap listener.
    static Prefab Template(const engine::Input& input, std::string heartSprite);

    // Walker (a visitor with no furniture): shows in `pose` at `order` and
    // walks from where it stands through `path`'s points, which are in its
    // parent's space. `onWalkEnd` runs when the walk is over.
    void OnSpawn(const VisitorInfo& info, const VisitorSkinAsset& pose, int order, const PathInfo& path,
                 bool isCanGetLove, std::function<void()> onWalkEnd);
    // Seated: shows in `pose` at `order` with the pop-in and stays put.
    void OnSpawnSit(const VisitorInfo& info, const VisitorSkinAsset& pose, int order, bool isCanGetLove);
    // Seated for display, then hovers about its seat.
    void OnSpawnFly(const VisitorInfo& info, const VisitorSkinAsset& pose, int order, bool isCanGetLove);

    // What the figure covers on screen (world units): its tap box.
    engine::Rect FigureBounds() const;

    // The gift was taken: no heart icon any more.
    void OnGetLove();
    // Which way a walker faces after `count` waypoints: right on odd counts, left on even ones.
    static float FacingFor(int count) { return count % 2 == 1 ? 1.0f : -1.0f; }
    // Waypoints reached on the current walk.
    int WaypointCount() const { return waypointCount_; }

    engine::RigAnimation* anim = nullptr;
    engine::SequenceHandle spawnTween;
    engine::TweenHandle moveTween;
    engine::SpriteRenderer* notification = nullptr;
    engine::GameObject* childGo = nullptr;
    engine::BoxCollider* box = nullptr;
    ListenerItem* listener = nullptr;
    std::string visitorName;
    bool isCanGetLove = false;
    VisitorSkinAsset skin;
    VisitorType type = VisitorType::Bear;
    AnimalClip clip;
    std::string heartSprite;

protected:
    // Hidden figures stop moving.
    void OnDisable() override;

private:
    void Show(const VisitorInfo& info, const VisitorSkinAsset& pose, int order, bool gift);
    // Moves along `points` (parent space), `passes` times back and forth;
    // with countWaypoints, each waypoint reached turns the figure round.
    void Move(std::vector<engine::Vec2> points, float seconds, int passes, std::function<void()> onEnd,
              bool countWaypoints);
    void OnClick();

    int waypointCount_ = 0;
};

}  // namespace catnook
