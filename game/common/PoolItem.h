#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"

namespace catnook {

class Poolers;

// The part of a pooled object the pools work with; the pooled figures of the
// game (furniture visuals, cats, visitors, effects) derive from it.
class PoolItem : public engine::Behaviour {
public:
    static constexpr float kDisableSeconds = 0.4f;

    ~PoolItem() override;

    // Its object (our objects carry their own transform, so both are the same).
    engine::GameObject* m_Obj() const { return &Object(); }
    engine::GameObject* m_transform() const { return &Object(); }

    // Shrinks the object to nothing over 0.4 s, then deactivates it.
    void Disable();
    // Stops a running shrink where it is.
    void ClearTimeDisable();

    engine::TweenHandle disableTween;

private:
    friend class Poolers;
    // The pool that made it, told when the copy goes away with its object.
    Poolers* pool_ = nullptr;
};

}  // namespace catnook
