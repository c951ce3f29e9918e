#include "engine/scene/World.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

World::World(const SpriteLibrary& sprites) : sprites_(sprites) {
    canvasRoot_.reset(new GameObject(*this, "Canvas"));
    byId_[canvasRoot_->InstanceId()] = canvasRoot_.get();
    auto* rect = canvasRoot_->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    canvas_ = std::make_unique<ui::Canvas>(*canvasRoot_);
    SetScreenSize(1280, 720);
}

World::~World() {
    // Components get their last calls while the whole world still stands.
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    while (canvasRoot_->ChildCount() > 0) DestroyNow(canvasRoot_->Child(canvasRoot_->ChildCount() - 1));
    canvasRoot_->Activation(false);
    canvasRoot_->NotifyDestroying();
    routines_.StopEverything();
    tweens_.KillAll();
    canvas_.reset();
    canvasRoot_.reset();
}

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

void World::Forget(GameObject& object) {
    byId_.erase(object.InstanceId());
    tweens_.KillObject(object);
    routines_.StopAll(&object);
    for (const auto& c : object.Components()) routines_.StopAll(c.get());
    canvas_->Forget(object);
}

void World::DestroyNow(GameObject* object) {
    if (object->ActiveInHierarchy()) object->Activation(false);
    object->NotifyDestroying();
    auto& siblings = object->SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
    if (it == siblings.end()) return;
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

void World::Step(float unscaledDt, const Input& input) {
    time_.Advance(unscaledDt);
    canvas_->ProcessPointer(input);

    // Behaviours made during this step wait for the next frame.
    std::vector<Behaviour*>& behaviours = stepBehaviours_;
    behaviours.clear();
    ForEachActive([&](const GameObject& o) {
        for (Behaviour* b : o.Behaviours()) {
            if (b->Enabled()) behaviours.push_back(b);
        }
    });
    auto runnable = [](const Behaviour* b) { return b->IsActiveAndEnabled() && !b->Object().IsDestroyPending(); };
    for (Behaviour* b : behaviours) {
        if (!runnable(b)) continue;
        if (!b->started_) {
            b->started_ = true;
            b->Start();
            if (!runnable(b)) continue;
        }
        b->Update();
    }

    routines_.Tick();
    tweens_.Tick();

    for (Behaviour* b : behaviours) {
        if (runnable(b) && b->started_) b->LateUpdate();
    }
    RunLateActions();
}

void World::RunLateActions() {
    auto actions = std::exchange(endOfFrame_, {});
    for (auto& action : actions) action();
    // Destruction callbacks may queue further destructions.
    while (!destroyQueue_.empty()) {
        const auto ids = std::exchange(destroyQueue_, {});
        for (int id : ids) {
            if (GameObject* o = FindById(id)) DestroyNow(o);
        }
    }
}

void World::BuildDrawList(DrawList& out, int widthPx, int heightPx) const {
    std::vector<PendingDraw>& pending = pendingDraws_;
    std::vector<DrawOrder>& order = drawOrder_;
    pending.clear();
    order.clear();
    auto walk = [&](auto&& self, const GameObject& o, const Affine& parent, float parentAlpha) -> void {
        if (!o.ActiveSelf()) return;
        const Affine m = parent * o.LocalMatrix();
        const float alpha = o.AlphaBelow(parentAlpha);
        for (const Drawable* d : o.Drawables()) {
            if (!d->Enabled()) continue;
            const uint64_t orderThenId = (uint64_t{static_cast<uint32_t>(o.SortingOrder()) ^ 0x80000000u} << 32) |
                                         static_cast<uint32_t>(o.InstanceId());
            order.push_back({orderThenId, static_cast<uint32_t>(pending.size())});
            pending.push_back({d, m, alpha});
        }
        for (const auto& child : o.children_) self(self, *child, m, alpha);
    };
    for (const auto& root : roots_) walk(walk, *root, Affine{}, 1.0f);
    // Sorting order, then creation; the walk position breaks the tie between
    // drawables of one object, so no two keys are equal and a plain sort is stable.
    std::sort(order.begin(), order.end(), [](const DrawOrder& a, const DrawOrder& b) {
        return a.orderThenId != b.orderThenId ? a.orderThenId < b.orderThenId : a.walkIndex < b.walkIndex;
    });

    const DrawContext context{sprites_};
    const Affine worldToScreen = camera_.WorldToScreenMatrix(widthPx, heightPx);
    for (const DrawOrder& o : order) {
        const PendingDraw& p = pending[o.walkIndex];
        p.drawable->Draw(context, worldToScreen * p.matrix, p.alpha, out);
    }

    const Affine canvasToScreen = ui::Canvas::CanvasToScreenMatrix(widthPx, heightPx);
    canvas_->VisitDrawables([&](const Drawable& d, const Affine& m, float alpha) {
        d.Draw(context, canvasToScreen * m, alpha, out);
    });
}

std::vector<Collider*> World::QueryPoint(Vec2 point) const {
    std::vector<Collider*> hits;
    std::vector<const GameObject*> stack;
    for (const auto& root : roots_) stack.push_back(root.get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveSelf()) continue;
        for (Collider* c : o->GetComponents<Collider>()) {
            if (c->Enabled() && c->ContainsWorldPoint(point)) hits.push_back(c);
        }
        for (size_t i = 0; i < o->ChildCount(); ++i) stack.push_back(o->Child(i));
    }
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
