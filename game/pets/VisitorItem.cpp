/*
 * Shows one visitor figure and moves it. The three OnSpawn variants share Show, which applies rig,
 * pose, heart icon and tap box and restarts the pop-in; the walking and hovering ones then pass a
 * list of points to Move, which drives the local position along a smooth curve. Show has to run
 * first, because it kills the previous move and resets the waypoint count that Move's callback
 * advances. Taps travel from the listener through OnClick to the controller.
 */
#include "game/pets/VisitorItem.h"

#include <cmath>
#include <memory>

#include "engine/anim/CatmullRomPath.h"
#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/ListenerItem.h"
#include "game/pets/VisitorController.h"
#include "game/world/TimeScene.h"

namespace catnook {

Prefab VisitorItem::Template(const engine::Input& input, std::string heartSprite) {
    // `input` is captured by reference, so it must live as long as figures are built from this
    // prefab; the sprite name is copied.
    return Prefab::Of<VisitorItem>(kObjectName, [&input, heartSprite](engine::GameObject& object, VisitorItem& item) {
        item.heartSprite = heartSprite;
        item.anim = object.AddComponent<engine::RigAnimation>();
        item.box = object.AddComponent<engine::BoxCollider>();
        item.listener = object.AddComponent<ListenerItem>(input);
        item.listener->col = item.box;
        item.childGo = object.GetWorld().CreateObject("notification", &object);
        item.notification = item.childGo->AddComponent<engine::SpriteRenderer>();
        if (!item.notification->SetSprite(heartSprite))
            engine::Log::Error("VisitorItem: no heart sprite \"" + heartSprite + "\"");
        item.childGo->SetLocalScale(kHeartScale);
        item.childGo->SetActive(false);
    });
}

void VisitorItem::Show(const VisitorInfo& info, const VisitorSkinAsset& pose, int order, bool gift) {
    // Switching rigs rebuilds the parts: only when the kind of visitor changed.
    if (anim->Rig() != info.rig.get()) {
        anim->SetRig(info.rig.get());
        // The first skin of the new rig is used. The checks keep front() from being called on a
        // null rig or an empty skin list.
        anim->SetSkin(info.rig && !info.rig->skins.empty() ? info.rig->skins.front().name : std::string());
    }
    // A missing pose is only logged; the rest of the figure is still set up, so it can be seen and
    // tapped.
    if (!anim->Play(pose.asset, engine::Random::Instance().Range(0.0f, 1.0f)))
        engine::Log::Error("VisitorItem: the " + info.visitorName + " has no pose \"" + pose.asset + "\"");
    visitorName = info.visitorName;
    isCanGetLove = gift;
    type = info.type;
    skin = pose;
    clip = info.clip;
    // A pooled figure may still hold the count of an earlier walk, and a stale count would make
    // Move skip the first turns.
    waypointCount_ = 0;

    anim->SetSortingOrder(order);
    Object().SetSortingOrder(order);
    childGo->SetSortingOrder(kBubbleOrder + order + 1);
    childGo->SetLocalPosition(pose.notificationPos);
    childGo->SetActive(gift);
    box->SetOffset(pose.colliderPivot);
    box->SetSize(pose.colliderSize);

    // An old move left running would keep writing its own position over the new seat. The pop then
    // grows the figure from 0 to 1.1 in 0.2 s and settles it at 1 in 0.05 s.
    spawnTween.Kill();
    moveTween.Kill();
    Object().SetLocalScale(0.0f);
    auto& tweens = GetWorld().Tweens();
    spawnTween = tweens.NewSequence()
                     .Append(tweens.Scale(&Object(), kPopScale, kPopUpSeconds))
                     .Append(tweens.Scale(&Object(), 1.0f, kPopDownSeconds));
    listener->SetUpAction([this] { OnClick(); });
}

void VisitorItem::OnSpawn(const VisitorInfo& info, const VisitorSkinAsset& pose, int order, const PathInfo& path,
                          bool gift, std::function<void()> onWalkEnd) {
    Show(info, pose, order, gift);
    // The curve begins where the figure stands now, so the caller has to place it before this
    // call.
    std::vector<engine::Vec2> points{Object().LocalPosition()};
    points.insert(points.end(), path.paths.begin(), path.paths.end());
    const bool monkey = info.type == VisitorType::Monkey;
    // The monkey's four passes go out, back, out and back, so its walk ends where it began, after
    // four times timeMove. Other walkers make one pass, end at the last point and turn at each
    // waypoint.
    Move(std::move(points), path.timeMove, monkey ? kMonkeyPasses : 1, std::move(onWalkEnd), !monkey);
}

void VisitorItem::OnSpawnSit(const VisitorInfo& info, const VisitorSkinAsset& pose, int order, bool gift) {
    Show(info, pose, order, gift);
}

void VisitorItem::OnSpawnFly(const VisitorInfo& info, const VisitorSkinAsset& pose, int order, bool gift) {
    Show(info, pose, order, gift);
    auto& random = engine::Random::Instance();
    const engine::Vec2 seat = Object().LocalPosition();
    std::vector<engine::Vec2> points{seat};
    // The + 1 is there because the integer range leaves out its upper bound; the count is 4, 5 or
    // 6.
    const int count = random.Range(kFlyPointsMin, kFlyPointsMax + 1);
    // Each offset is taken from the seat, not from the point before, so the points do not drift
    // away.
    for (int i = 0; i < count; ++i)
        points.push_back(seat + engine::Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.2f, 0.6f)});
    // Ten passes are an even number, so the hovering ends back on the seat after 60 s.
    Move(std::move(points), kFlySeconds, kFlyPasses, {}, false);
}

void VisitorItem::Move(std::vector<engine::Vec2> points, float seconds, int passes, std::function<void()> onEnd,
                       bool countWaypoints) {
    // Where each waypoint falls along the curve, by the lengths between the
    // points (the curve passes through every one of them).
    auto marks = std::make_shared<std::vector<float>>();
    // The marks are running distances divided by the total, one for each point after the first.
    // Points (0,0), (3,0), (3,1) have lengths 3 and 1, which gives marks 0.75 and 1.
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        total += (points[i] - points[i - 1]).Length();
        marks->push_back(total);
    }
    // When all points coincide the total is 0; every mark becomes 1 instead of dividing by zero.
    for (float& m : *marks) m = total > 0 ? m / total : 1.0f;
    // This moves the points away, so the marks must be computed before it. Curve and marks are
    // shared pointers because the tween's callback uses them after Move has returned.
    auto curve = std::make_shared<engine::CatmullRomPath>(std::move(points));
    moveTween = GetWorld()
                    .Tweens()
                    .Number(0, 1, seconds,
                            [this, curve, marks, countWaypoints](float f) {
                                Object().SetLocalPosition(curve->At(f));
                                if (!countWaypoints) return;
                                // A loop, not a single test, since one long frame can pass several
                                // waypoints. With marks 0.75 and 1, a jump from 0.5 to 1 counts
                                // both and leaves the figure facing left.
                                while (waypointCount_ < static_cast<int>(marks->size()) &&
                                       f >= (*marks)[static_cast<size_t>(waypointCount_)]) {
                                    ++waypointCount_;
                                    engine::Log::Info("VisitorItem: the " + visitorName + " reached waypoint " +
                                                      std::to_string(waypointCount_));
                                    const engine::Vec2 s = Object().LocalScale();
                                    // The size comes from the absolute value and the direction
                                    // from the count alone, so an already mirrored figure is not
                                    // flipped twice.
                                    Object().SetLocalScale({std::fabs(s.x) * FacingFor(waypointCount_), s.y});
                                }
                            })
                    .SetEase(engine::Ease::InOutQuad)
                    .SetLoops(passes, engine::LoopType::Yoyo)
                    .LinkTo(Object())
                    .OnComplete(std::move(onEnd));
}

engine::Rect VisitorItem::FigureBounds() const {
    return engine::TransformedBounds(Object().WorldMatrix(), box->LocalRect());
}

void VisitorItem::OnGetLove() {
    // Only the figure changes here; the visitor's saved record is not touched.
    isCanGetLove = false;
    childGo->SetActive(false);
}

void VisitorItem::OnDisable() {
    moveTween.Kill();
    spawnTween.Kill();
}

void VisitorItem::OnClick() {
    if (VisitorController::ins) VisitorController::ins->OnClickVisitor(*this);
}

}  // namespace catnook
