#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ScreenOrientation.h"
#include "engine/scene/WorldPointer.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Behaviour;
class Collider;
class Drawable;
class PhysicsWorld;

// One running scene: its objects (world and interface), camera, canvas,
// frame time, routines, tweens and physics. The app makes one per loaded
// scene and drives it with Step and BuildDrawList; tests make and drop many.
//
// Step runs one frame in this fixed order:
//   1. time advances
//   2. interface: the canvas gives the pointer to the controls (clicks run here)
//   3. world pointer: a press no control took goes to the PointerHandler of
//      the collider under it (OnPointerDown, OnDrag, OnPointerUp)
//   4. behaviours: Start (first frame only), then Update
//   5. physics: the fixed steps this frame's time holds, each after the
//      behaviours' FixedUpdate (see PhysicsWorld)
//   6. routines
//   7. tweens
//   8. late actions: LateUpdate, then the one-shot end-of-frame actions queued
//      during the frame (RunAtEndOfFrame), then queued destructions
// BuildDrawList only reads: world objects by sorting order, then creation
// (later on top), and the interface above them in hierarchy order.
class World {
public:
    explicit World(const SpriteLibrary& sprites);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const SpriteLibrary& Sprites() const { return sprites_; }
    engine::Time& Time() { return time_; }
    const engine::Time& Time() const { return time_; }
    RoutineRunner& Routines() { return routines_; }
    TweenManager& Tweens() { return tweens_; }
    engine::Camera& Camera() { return camera_; }
    const engine::Camera& Camera() const { return camera_; }
    ui::Canvas& Canvas() { return *canvas_; }
    const ui::Canvas& Canvas() const { return *canvas_; }
    PhysicsWorld& Physics() { return *physics_; }
    const PhysicsWorld& Physics() const { return *physics_; }

    // A world-space object, under `parent` or as a root. Active, at the
    // parent's origin.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // An interface object (with a RectTransform: centred, 100x100), under
    // `parent` or the canvas root.
    GameObject* CreateUiObject(std::string name, GameObject* parent = nullptr);
    // Queues the object's subtree for destruction at the end of this frame
    // (its components get OnDisable and OnDestroy then; its tweens are
    // killed and its routines stopped). Safe from inside its own callbacks;
    // a second call is ignored. The canvas root cannot be destroyed.
    void Destroy(GameObject* object);
    // Runs `action` once, in this frame's late step (or the next frame's
    // when queued during the late step itself).
    void RunAtEndOfFrame(std::function<void()> action);

    // The screen's size in pixels: the camera and the canvas follow it.
    void SetScreenSize(int widthPx, int heightPx);
    // Which way up the scene wants its screen; landscape until set. The app
    // gives it a screen of that shape.
    ScreenOrientation Orientation() const { return orientation_; }
    void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

    void Step(float unscaledDt, const Input& input);
    void BuildDrawList(DrawList& out, int widthPx, int heightPx) const;

    // Every enabled collider on an active world object containing the point
    // (world units), frontmost first: higher sorting order first, among equal
    // orders the later-created object first. Simulated colliders (those of a
    // Rigidbody) and plain tap targets alike, triggers included; `layers`
    // keeps only colliders on those layers (bits of Collider::Layer()).
    std::vector<Collider*> QueryPoint(Vec2 world, uint32_t layers = 0xFFFFFFFFu) const;

    // The living object with this instance id, or nullptr.
    GameObject* FindById(int instanceId) const;
    // Every object active in the hierarchy with this name, world objects
    // first, then the interface, each depth-first in hierarchy order.
    std::vector<GameObject*> FindAllActive(std::string_view name) const;
    // The root world objects, in order.
    std::vector<GameObject*> Roots() const;

    // --- for GameObject
    std::vector<std::unique_ptr<GameObject>>& RootList(const GameObject& object);
    void Forget(GameObject& object);
    void AddToDrawOrder(Drawable& drawable);
    void MoveInDrawOrder(const GameObject& object, int oldSortingOrder);

private:
    GameObject* Register(std::unique_ptr<GameObject> object, GameObject* parent);
    void DestroyNow(GameObject* object);
    void RunLateActions();
    template <class F>
    void ForEachActive(F&& visit) const;

    const SpriteLibrary& sprites_;
    // Before the objects: bodies and colliders leave it as they are destroyed.
    std::unique_ptr<PhysicsWorld> physics_;
    engine::Time time_;
    RoutineRunner routines_{time_};
    TweenManager tweens_{time_};
    engine::Camera camera_;
    ScreenOrientation orientation_ = ScreenOrientation::Landscape;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unique_ptr<GameObject> canvasRoot_;
    std::unique_ptr<ui::Canvas> canvas_;
    std::unordered_map<int, GameObject*> byId_;
    std::vector<int> destroyQueue_;
    std::vector<std::function<void()>> endOfFrame_;
    WorldPointer pointer_{*this};

    // Every drawable of the world, kept in draw order as objects get drawables,
    // change sorting order or go: sorting order, then creation, then attach order
    // within an object. The draw-list walk of the world roots marks what is drawn
    // this time (never the interface's, which the canvas draws in hierarchy order).
    struct DrawOrderEntry {
        uint64_t orderThenId;  // sorting order in the high half, instance id in the low
        Drawable* drawable;
    };
    static uint64_t DrawOrderKey(int sortingOrder, int instanceId);
    // The entries of the object with this key (an empty range where they would go).
    std::pair<std::vector<DrawOrderEntry>::iterator, std::vector<DrawOrderEntry>::iterator> DrawOrderRun(uint64_t key);
    std::vector<DrawOrderEntry> drawOrder_;
    mutable uint64_t drawListBuilds_ = 0;

    // Kept between frames so that a step allocates nothing once the scene has settled.
    std::vector<Behaviour*> stepBehaviours_;
};

}  // namespace engine
