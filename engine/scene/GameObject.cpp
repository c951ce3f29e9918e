/*
 * Keeps the scene tree: each node is owned by one list, its parent's children or the world's
 * roots, and reparenting moves its pointer between them. Activation and destruction pass down the
 * subtree over copied lists, because component callbacks may change it. World matrices come from
 * multiplying local matrices up the parent chain. Attaching a component also files it by type, and
 * those lists feed drawing and alpha.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/World.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::atomic<int> lastInstanceId{0};
}

GameObject::GameObject(World& world, std::string name)
    : world_(world), instanceId_(++lastInstanceId), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the state in the hierarchy stays false whatever this flag says, so
    // only the flag changes and nobody is notified.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive) Activation(active);
}

void GameObject::Activation(bool active) {
    if (!active) {
        world_.Routines().StopAll(this);
        for (const auto& c : components_) world_.Routines().StopAll(c.get());
    }
    // Callbacks may add components or children: work on copies.
    std::vector<Component*> components;
    for (const auto& c : components_) components.push_back(c.get());
    for (Component* c : components) c->OnActivation(active);
    for (GameObject* child : Children()) {
        // A child switched off itself was inactive before and stays so. The parent check skips a
        // child that an earlier callback moved elsewhere.
        if (child->activeSelf_ && child->parent_ == this) child->Activation(active);
    }
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return parent_ ? parent_->children_ : world_.RootList(*this);
}

size_t GameObject::SiblingCount() const { return SiblingList().size(); }

int GameObject::SiblingIndex() const {
    const auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = SiblingIndex();
    if (from < 0) return;
    // The index is the final position, counted after the removal: in A B C D, moving A to 2 leaves
    // B C D and then gives B C A D.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

bool GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (this == &world_.Canvas().Root()) return false;
    if (!parent && IsUi()) parent = &world_.Canvas().Root();
    if (parent == this || (parent && parent->IsDescendantOf(this))) return false;
    if (parent && &parent->world_ != &world_) return false;
    if (parent == parent_) {
        SetAsLastSibling();
        return true;
    }
    const Affine oldWorld = WorldMatrix();
    const bool wasActive = ActiveInHierarchy();

    // SiblingList follows parent_, so the old list must be fetched before parent_ changes and the
    // new one after. In between, only `self` keeps the object alive.
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    SiblingList().push_back(std::move(self));

    if (keepWorldPose) {
        const Affine parentWorld = parent_ ? parent_->WorldMatrix() : Affine{};
        const Affine local = parentWorld.Inverse() * oldWorld;
        // Splits the matrix into rotation and scale: the x axis (a, b) gives the angle and sx, and
        // the determinant over sx gives a signed y scale, so a mirror survives. For a=2, b=0, c=0,
        // d=-3 that is angle 0 and scale (2, -3). Shear cannot be expressed and is dropped.
        const float sx = std::sqrt(local.a * local.a + local.b * local.b);
        const float det = local.a * local.d - local.b * local.c;
        SetLocalRotation(std::atan2(local.b, local.a) * 180.0f / 3.14159265358979f);
        SetLocalScale(Vec2{sx, sx != 0 ? det / sx : 0.0f});
        SetPosition(oldWorld.Translation());
    }
    // Moving between an active and an inactive parent changes the whole subtree's state without
    // touching activeSelf_, so the callbacks are sent from here.
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) Activation(nowActive);
    return true;
}

// Each name picks the first matching child, with no going back: if two children are called "a" and
// only the second holds "b", "a/b" gives nullptr. An empty path gives nullptr too, never this
// object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : node->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

Affine GameObject::LocalMatrix() const {
    if (rect_) return Affine::TRS(localPosition_ + rect_->AnchorReference(), localRotation_, localScale_);
    if (localMatrixStale_) {
        localMatrix_ = Affine::TRS(localPosition_, localRotation_, localScale_);
        localMatrixStale_ = false;
    }
    return localMatrix_;
}

Affine GameObject::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Ancestors multiply from the left, so a point passes through this object's matrix first and
    // the root's last.
    for (const GameObject* o = parent_; o; o = o->parent_) m = o->LocalMatrix() * m;
    return m;
}

void GameObject::SetPosition(Vec2 position) {
    const Affine parentWorld = parent_ ? parent_->WorldMatrix() : Affine{};
    const Vec2 anchor = rect_ ? rect_->AnchorReference() : Vec2{};
    // LocalMatrix adds the anchor back, so it is taken off here: with the parent at (10, 0),
    // unscaled, and anchor (2, 0), position (15, 0) stores (3, 0).
    SetLocalPosition(parentWorld.Inverse().Apply(position) - anchor);
}

void GameObject::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    const int old = sortingOrder_;
    sortingOrder_ = order;
    if (!drawables_.empty()) world_.MoveInDrawOrder(*this, old);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component* raw = component.get();
    // The first RectTransform stays the object's rect; a later one is only kept as a component.
    if (auto* rect = dynamic_cast<ui::RectTransform*>(raw); rect && !rect_) rect_ = rect;
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) behaviours_.push_back(behaviour);
    if (auto* drawable = dynamic_cast<Drawable*>(raw)) {
        drawables_.push_back(drawable);
        world_.AddToDrawOrder(*drawable);
    }
    if (auto* group = dynamic_cast<AlphaGroup*>(raw)) alphaGroups_.push_back(group);
    if (auto* mask = dynamic_cast<ui::RectMask*>(raw)) rectMasks_.push_back(mask);
    components_.push_back(std::move(component));
    // Called once the lists are filled, so the callback can already find this component through
    // GetComponent.
    raw->OnAttached();
    if (ActiveInHierarchy()) raw->OnActivation(true);
}

float GameObject::AlphaBelow(float above) const {
    float alpha = above;
    for (const AlphaGroup* group : alphaGroups_) {
        // Disabled groups count as 1: 0.8 from above with an enabled group at 0.5 and a disabled
        // one at 0 gives 0.4.
        if (group->Enabled()) alpha *= group->Alpha();
    }
    return alpha;
}

void GameObject::Destroy() { world_.Destroy(this); }

void GameObject::NotifyDestroying() {
    // OnDestroy may add components or children: work on copies.
    std::vector<Component*> components;
    for (const auto& c : components_) components.push_back(c.get());
    for (Component* c : components) c->OnDestroying();
    // Children are listed after this object's callbacks, so one added there is notified as well.
    // The world forgets descendants before their ancestor.
    for (GameObject* child : Children()) child->NotifyDestroying();
    world_.Forget(*this);
}

}  // namespace engine
