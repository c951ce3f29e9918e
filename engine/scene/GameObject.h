#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class AlphaGroup;
class Behaviour;
class Drawable;

namespace ui {
class RectMask;
class RectTransform;
}  // namespace ui

// A scene object: a named node of the scene tree with a local transform,
// components and children. Objects are made by World::CreateObject (world
// space) or World::CreateUiObject (under the canvas) and owned by their parent
// (or the world, for roots); Destroy queues the whole subtree's destruction to
// the end of the frame, so it is safe from inside the object's own callbacks.
//
// An object that is inactive, or whose ancestor is, is neither updated, drawn
// nor hit, and its routines are stopped when it goes inactive.
class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& GetWorld() const { return world_; }
    // Process-wide, increasing with creation: a later object has a larger id.
    int InstanceId() const { return instanceId_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // --- activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (!o->activeSelf_) return false;
        }
        return true;
    }
    void SetActive(bool active);

    // --- hierarchy
    GameObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::vector<GameObject*> Children() const;
    // Moves this object under `parent` (nullptr: a root of its world or canvas
    // layer), as its last child. With keepWorldPose the world position, scale
    // and rotation stay as they are. Parenting under one's own subtree is refused.
    bool SetParent(GameObject* parent, bool keepWorldPose = false);
    bool IsDescendantOf(const GameObject* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // A descendant by path of names, "Panel/Buttons/closeBtn"; nullptr when missing.
    GameObject* Find(std::string_view path) const;

    // --- transform (local: relative to the parent; y up, degrees counter-clockwise)
    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) {
        localPosition_ = p;
        localMatrixStale_ = true;
    }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) {
        localScale_ = s;
        localMatrixStale_ = true;
    }
    void SetLocalScale(float s) { SetLocalScale(Vec2{s, s}); }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        localMatrixStale_ = true;
    }

    // Parent space from local space. For interface objects the anchor point
    // in the parent's rect is included (the local position is the anchored position).
    Affine LocalMatrix() const;
    // Layer space (world units, or canvas units for interface objects) from local space.
    Affine WorldMatrix() const;
    Vec2 Position() const { return WorldMatrix().Translation(); }
    void SetPosition(Vec2 position);

    // Draw and hit order among world objects: higher is in front; equal orders
    // put the later-created object in front. Not inherited by children.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object's or the nearest ancestor's component of type T.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // This object's or the first one found depth-first below it.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The components the frame visits on every object, in attach order; kept
    // as they are added so that the frame needs no casts.
    const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }
    const std::vector<Drawable*>& Drawables() const { return drawables_; }
    const std::vector<AlphaGroup*>& AlphaGroups() const { return alphaGroups_; }
    const std::vector<ui::RectMask*>& RectMasks() const { return rectMasks_; }
    // The alpha this object passes down to its drawables and subtree: the
    // alpha from above times each of its enabled alpha groups.
    float AlphaBelow(float above) const;

    // The layout rect of an interface object; nullptr for world objects.
    ui::RectTransform* Rect() const { return rect_; }
    bool IsUi() const { return rect_ != nullptr; }

    // Queue this object and its subtree for destruction at the end of the frame.
    void Destroy();
    // Destroy was called on this object or an ancestor this frame.
    bool IsDestroyPending() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (o->destroyPending_) return true;
        }
        return false;
    }

private:
    friend class World;
    GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void Activation(bool active);  // active-in-hierarchy changed for this subtree
    void NotifyDestroying();       // subtree: components' last call and world clean-up
    size_t SiblingCount() const;
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

    World& world_;
    int instanceId_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Drawable*> drawables_;
    std::vector<AlphaGroup*> alphaGroups_;
    std::vector<ui::RectMask*> rectMasks_;
    ui::RectTransform* rect_ = nullptr;

    Vec2 localPosition_;
    Vec2 localScale_{1, 1};
    float localRotation_ = 0;
    // The matrix of a world object, made again only after its pose changed
    // (an interface object's also depends on its parent's layout, so it is
    // always made fresh).
    mutable Affine localMatrix_;
    mutable bool localMatrixStale_ = true;
    // What the world's last draw-list walk found here (see World::BuildDrawList).
    mutable uint64_t walkedInBuild_ = 0;
    mutable Affine walkedMatrix_;
    mutable float walkedAlpha_ = 1;
    int sortingOrder_ = 0;
};

}  // namespace engine
