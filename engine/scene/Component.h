#pragma once

namespace engine {

class GameObject;
class World;

// Something attached to a scene object: a behaviour, a renderer, a collider,
// an interface element. The object owns its components and destroys them with
// itself. A component's constructor runs before it is attached, so it must not
// reach for Object(); use Behaviour::Awake for set-up that needs the object.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *object_; }
    World& GetWorld() const;

    // A disabled component is skipped (not updated, drawn or hit) but kept.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    Component() = default;

    // Just attached to its object (Object() works from here on), before any
    // activation call.
    virtual void OnAttached() {}
    // The object became active (true) or inactive (false) in the hierarchy, or
    // the component was attached to an active object.
    virtual void OnActivation(bool /*active*/) {}
    // Enabled() changed while the object is active.
    virtual void OnEnabledChanged(bool /*enabled*/) {}
    // The object is being destroyed; it is already inactive.
    virtual void OnDestroying() {}

private:
    friend class GameObject;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
