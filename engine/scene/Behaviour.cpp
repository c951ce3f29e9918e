/*
 * Turns activation, enabling and destruction into the Awake, OnEnable, OnDisable and OnDestroy
 * calls, and ties routines to their behaviour.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!Object().ActiveInHierarchy()) return {};
    return GetWorld().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }

void Behaviour::StopAllRoutines() { GetWorld().Routines().StopAll(this); }

void Behaviour::OnActivation(bool active) {
    if (active) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Checked after Awake, which may itself have disabled the behaviour or deactivated the
        // object.
        if (Enabled() && Object().ActiveInHierarchy()) OnEnable();
    } else if (Enabled()) {
        OnDisable();
    }
}

void Behaviour::OnEnabledChanged(bool enabled) {
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Behaviour::OnDestroying() {
    StopAllRoutines();
    // A behaviour that was never active gets no OnDestroy, as it had no Awake.
    if (awoken_) OnDestroy();
}

}  // namespace engine
