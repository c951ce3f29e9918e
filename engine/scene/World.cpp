/*
 * Owns the scene's object trees and runs them frame by frame. Objects are owned by their parent or
 * by the root list, while an id map and a sorted list of drawables point at them without owning
 * them, so both must be updated whenever an object comes, goes or changes sorting order. A step
 * collects the enabled behaviours once and reuses that list for its update passes. Destruction is
 * queued by id and carried out after those passes. Drawing marks the active world objects in a
 * tree walk, then follows the sorted list.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cstdint>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

World::World(const SpriteLibrary& sprites) : sprites_(sprites), physics_(std::make_unique<PhysicsWorld>()) {
    // Built here and not through Register, so the canvas root is in the id map but never among the
    // world roots.
    canvasRoot_.reset(new GameObject(*this, "Canvas"));
    byId_[canvasRoot_->InstanceId()] = canvasRoot_.get();
    auto* rect = canvasRoot_->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    canvas_ = std::make_unique<ui::Canvas>(*canvasRoot_);
    // Comes last because it passes the size on to canvas_, which must exist by then.
    SetScreenSize(1280, 720);
}

World::~World() {
    // Components get their last calls while the whole world still stands.
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    while (canvasRoot_->ChildCount() > 0) DestroyNow(canvasRoot_->Child(canvasRoot_->ChildCount() - 1));
    // The canvas root gets the same closing calls DestroyNow makes, but is freed below, after the
    // canvas that was built on it.
    canvasRoot_->Activation(false);
    canvasRoot_->NotifyDestroying();
    routines_.StopEverything();
    tweens_.KillAll();
    canvas_.reset();
    canvasRoot_.reset();
}

// Hands ownership to the parent's child list or to the root list; the id map keeps only a raw
// pointer, which Forget removes.
GameObject* World::Register(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    byId_[raw->InstanceId()] = raw;
    raw->parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return raw;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    // A parent from another world is ignored and the object becomes a root here.
    if (parent && &parent->GetWorld() != this) parent = nullptr;
    return Register(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))), parent);
}

GameObject* World::CreateUiObject(std::string name, GameObject* parent) {
    if (!parent || &parent->GetWorld() != this) parent = canvasRoot_.get();
    GameObject* object = Register(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))), parent);
    object->AddComponent<ui::RectTransform>();
    return object;
}

void World::Destroy(GameObject* object) {
    if (!object || &object->GetWorld() != this || object == canvasRoot_.get()) return;
    // The flag keeps an object from being queued twice, and the id check turns away one that
    // Forget has already removed.
    if (object->destroyPending_ || !byId_.contains(object->InstanceId())) return;
    object->destroyPending_ = true;
    destroyQueue_.push_back(object->InstanceId());
}

void World::RunAtEndOfFrame(std::function<void()> action) {
    if (action) endOfFrame_.push_back(std::move(action));
}

void World::SetScreenSize(int widthPx, int heightPx) {
    camera_.SetViewport(widthPx, heightPx);
    canvas_->SetScreenSize(widthPx, heightPx);
}

std::vector<std::unique_ptr<GameObject>>& World::RootList(const GameObject& object) {
    return &object == canvasRoot_.get() ? canvasRoot_->children_ : roots_;
}

// Drops the world's own references to an object on its way out. The draw order entries are looked
// up by the current sorting order, which works only while MoveInDrawOrder has kept their keys up
// to date.
void World::Forget(GameObject& object) {
    if (!object.Drawables().empty()) {
        const auto [first, last] = DrawOrderRun(DrawOrderKey(object.SortingOrder(), object.InstanceId()));
        drawOrder_.erase(first, last);
    }
    byId_.erase(object.InstanceId());
    tweens_.KillObject(object);
    routines_.StopAll(&object);
    for (const auto& c : object.Components()) routines_.StopAll(c.get());
    canvas_->Forget(object);
}

// Packs both numbers so that one comparison orders by sorting order and then by id. Order -1
// becomes 0x7FFFFFFF in the high half and order 0 becomes 0x80000000, so -1 sorts below 0.
uint64_t World::DrawOrderKey(int sortingOrder, int instanceId) {
    // Flipping the sign bit makes unsigned order match signed order.
    return (uint64_t{static_cast<uint32_t>(sortingOrder) ^ 0x80000000u} << 32) | static_cast<uint32_t>(instanceId);
}

// A binary search, so drawOrder_ must be sorted by key whenever this is called. All drawables of
// one object share a key and therefore sit side by side.
std::pair<std::vector<World::DrawOrderEntry>::iterator, std::vector<World::DrawOrderEntry>::iterator>
World::DrawOrderRun(uint64_t key) {
    return std::equal_range(drawOrder_.begin(), drawOrder_.end(), DrawOrderEntry{key, nullptr},
                            [](const DrawOrderEntry& a, const DrawOrderEntry& b) { return a.orderThenId < b.orderThenId; });
}

void World::AddToDrawOrder(Drawable& drawable) {
    const GameObject& o = drawable.Object();
    // An object already forgotten on its way out is never drawn again.
    if (!byId_.contains(o.InstanceId())) return;
    const uint64_t key = DrawOrderKey(o.SortingOrder(), o.InstanceId());
    drawOrder_.insert(DrawOrderRun(key).second, {key, &drawable});  // after the object's earlier drawables
}

// Expects the object to hold its new sorting order already, with the old one passed in to find its
// present entries.
void World::MoveInDrawOrder(const GameObject& object, int oldSortingOrder) {
    const uint64_t oldKey = DrawOrderKey(oldSortingOrder, object.InstanceId());
    const uint64_t newKey = DrawOrderKey(object.SortingOrder(), object.InstanceId());
    const auto [first, last] = DrawOrderRun(oldKey);
    const auto to = DrawOrderRun(newKey).first;
    // Relabelling waits until both searches are done, since the list is out of order from here
    // until the rotation.
    for (auto it = first; it != last; ++it) it->orderThenId = newKey;
    // Slide the object's run over the entries between its old and new place.
    if (newKey > oldKey) {
        // With keys 10, 20, 30 and 10 changed to 25, the target is the entry 30, and the rotation
        // leaves 20, 25, 30. Equal old and new keys take the other branch, where nothing moves.
        std::rotate(first, last, to);
    } else {
        std::rotate(to, first, last);
    }
}

// Runs the deactivation and destruction callbacks while the object is still in its tree, and only
// then looks up its place among its siblings, as callbacks may have changed that list.
void World::DestroyNow(GameObject* object) {
    if (object->ActiveInHierarchy()) object->Activation(false);
    object->NotifyDestroying();
    auto& siblings = object->SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
    if (it == siblings.end()) return;
    // Held in a local so that the object is freed on return, after its slot has left the sibling
    // list.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    siblings.erase(it);
}

template <class F>
void World::ForEachActive(F&& visit) const {
    // Depth-first over active objects: world roots, then the interface.
    auto walk = [&](auto&& self, const GameObject& o) -> void {
        if (!o.ActiveSelf()) return;
        visit(o);
        for (const auto& child : o.children_) self(self, *child);
    };
    for (const auto& root : roots_) walk(walk, *root);
    walk(walk, *canvasRoot_);
}

// The collected behaviour pointers are used up to the LateUpdate pass. Objects passed to Destroy
// are freed only in RunLateActions, which therefore has to stay after that pass.
void World::Step(float unscaledDt, const Input& input) {
    time_.Advance(unscaledDt);
    canvas_->ProcessInput(input);
    pointer_.Process(input);

    // Behaviours made during this step wait for the next frame.
    std::vector<Behaviour*>& behaviours = stepBehaviours_;
    behaviours.clear();
    ForEachActive([&](const GameObject& o) {
        for (Behaviour* b : o.Behaviours()) {
            if (b->Enabled()) behaviours.push_back(b);
        }
    });
    // Asked again before each call, because an earlier callback in the same step may have disabled
    // the behaviour or queued its object for destruction.
    auto runnable = [](const Behaviour* b) { return b->IsActiveAndEnabled() && !b->Object().IsDestroyPending(); };
    for (Behaviour* b : behaviours) {
        if (!runnable(b)) continue;
        if (!b->started_) {
            b->started_ = true;
            b->Start();
            // Start itself may have switched the behaviour off or destroyed its object.
            if (!runnable(b)) continue;
        }
        b->Update();
    }

    // The count may be zero or more than one, so FixedUpdate isn't tied to one call per frame.
    for (int steps = physics_->TakeSteps(time_.DeltaTime()); steps > 0; --steps) {
        for (Behaviour* b : behaviours) {
            // A behaviour that was switched off during the Update pass and back on later may not
            // have had its Start yet; it must not get other calls before that.
            if (runnable(b) && b->started_) b->FixedUpdate();
        }
        physics_->Step();
    }

    routines_.Tick();
    tweens_.Tick();

    for (Behaviour* b : behaviours) {
        if (runnable(b) && b->started_) b->LateUpdate();
    }
    RunLateActions();
}

void World::RunLateActions() {
    // Swapping the queue out lets an action queue another one without disturbing this loop; the
    // new one waits for the next late step.
    auto actions = std::exchange(endOfFrame_, {});
    for (auto& action : actions) action();
    // Destruction callbacks may queue further destructions.
    while (!destroyQueue_.empty()) {
        const auto ids = std::exchange(destroyQueue_, {});
        for (int id : ids) {
            // An id no longer in the map is skipped, as when an earlier destruction already took
            // the object with its parent.
            if (GameObject* o = FindById(id)) DestroyNow(o);
        }
    }
}

void World::BuildDrawList(DrawList& out, int widthPx, int heightPx) const {
    // The walk finds which objects are drawn, with their matrices and alphas;
    // the draw order list then gives the order without sorting.
    const uint64_t build = ++drawListBuilds_;
    // Stamps each object reached with this build's number. Matrices and alphas left from earlier
    // builds carry an older number, so nothing has to be reset between builds.
    auto walk = [&](auto&& self, const GameObject& o, const Affine& parent, float parentAlpha) -> void {
        if (!o.ActiveSelf()) return;
        o.walkedInBuild_ = build;
        o.walkedMatrix_ = parent * o.LocalMatrix();
        o.walkedAlpha_ = o.AlphaBelow(parentAlpha);
        for (const auto& child : o.children_) self(self, *child, o.walkedMatrix_, o.walkedAlpha_);
    };
    for (const auto& root : roots_) walk(walk, *root, Affine{}, 1.0f);

    const DrawContext context{sprites_};
    const Affine worldToScreen = camera_.WorldToScreenMatrix(widthPx, heightPx);
    for (const DrawOrderEntry& entry : drawOrder_) {
        const Drawable& d = *entry.drawable;
        const GameObject& o = d.Object();
        // An object with an inactive ancestor was not reached by the walk, so its stamp is old and
        // it is skipped.
        if (o.walkedInBuild_ != build || !d.Enabled()) continue;
        d.Draw(context, worldToScreen * o.walkedMatrix_, o.walkedAlpha_, out);
    }

    const Affine canvasToScreen = canvas_->CanvasToScreenMatrix(widthPx, heightPx);
    canvas_->VisitDrawables([&](const Drawable& d, const ui::CanvasDrawState& state) {
        // Remembers where this drawable's items begin, so that the clip goes on exactly those it
        // adds, be it none or several.
        const size_t first = out.items.size();
        d.Draw(context, canvasToScreen * state.matrix, state.alpha, out);
        if (!state.clip) return;
        const PixelRect clip = canvas_->ToScreenPixels(*state.clip, widthPx, heightPx);
        for (size_t i = first; i < out.items.size(); ++i) {
            out.items[i].clip = true;
            out.items[i].clipRect = clip;
        }
    });
}

// Searches the world roots only, so interface objects are never returned. The order in which the
// stack visits objects doesn't decide the result, because the hits are sorted afterwards.
std::vector<Collider*> World::QueryPoint(Vec2 point, uint32_t layers) const {
    std::vector<Collider*> hits;
    std::vector<const GameObject*> stack;
    for (const auto& root : roots_) stack.push_back(root.get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveSelf()) continue;
        for (Collider* c : o->GetComponents<Collider>()) {
            if (c->Enabled() && (c->LayerBit() & layers) && c->ContainsWorldPoint(point)) hits.push_back(c);
        }
        for (size_t i = 0; i < o->ChildCount(); ++i) stack.push_back(o->Child(i));
    }
    // Colliders on the same object compare equal, and the stable sort keeps them in the order they
    // were found.
    std::stable_sort(hits.begin(), hits.end(), [](const Collider* a, const Collider* b) {
        const GameObject& x = a->Object();
        const GameObject& y = b->Object();
        return x.SortingOrder() != y.SortingOrder() ? x.SortingOrder() > y.SortingOrder()
                                                    : x.InstanceId() > y.InstanceId();
    });
    return hits;
}

GameObject* World::FindById(int instanceId) const {
    auto it = byId_.find(instanceId);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<GameObject*> World::FindAllActive(std::string_view name) const {
    std::vector<GameObject*> out;
    ForEachActive([&](const GameObject& o) {
        if (o.Name() == name) out.push_back(const_cast<GameObject*>(&o));
    });
    return out;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
