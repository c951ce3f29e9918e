#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineRunner.h"

namespace engine {

// Game logic attached to an object. Override the calls you need:
//   Awake      once, the first time the object is active (at AddComponent when it already is)
//   OnEnable   each time it becomes active and enabled
//   Start      once, just before its first Update
//   Update     every frame while active and enabled, after the interface saw the pointer
//   FixedUpdate before every fixed physics step (none, one or several a frame, see
//              PhysicsWorld); steady forces belong here so they act the same at any frame rate
//   LateUpdate every frame after routines and tweens
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when the object is destroyed
// Routines started here belong to this behaviour: they stop when the object
// goes inactive and when it is destroyed.
class Behaviour : public Component {
public:
    // Empty handle when the object is inactive (a routine would stop at once).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void OnActivation(bool active) override;
    void OnEnabledChanged(bool enabled) override;
    void OnDestroying() override;

private:
    friend class World;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace engine
