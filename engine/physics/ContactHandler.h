#pragma once

namespace engine {

class Collider;

// Told when colliders of its object start and stop touching others. Mix it
// into a behaviour (class Claw : public Behaviour, public ContactHandler) on
// the collider's object or on the object of the collider's body; every active,
// enabled one there is told, after the fixed step in which it happened.
//
// "Trigger" calls come when either collider is a trigger, "collision" calls
// otherwise. Each pair of colliders starts and ends once, however many
// pieces they touch with. Contacts need a dynamic body on at least one side.
// A contact also ends when a collider is disabled, deactivated or destroyed,
// or its body is; `other` is nullptr when the other collider is gone.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;

    virtual void OnTriggerEnter(Collider& /*self*/, Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*self*/, Collider* /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*self*/, Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*self*/, Collider* /*other*/) {}
};

}  // namespace engine
