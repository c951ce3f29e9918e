/*
 * Enabling flips a flag and reports it only while the object is active, so a change on an inactive
 * object gives no callback.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

World& Component::GetWorld() const { return object_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_ && object_->ActiveInHierarchy()) OnEnabledChanged(enabled);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

}  // namespace engine
