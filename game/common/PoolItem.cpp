/*
 * Retires a pooled copy through a shrink tween that ends in deactivation, and has a destroyed copy
 * struck from its pool.
 */
#include "game/common/PoolItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/Poolers.h"

namespace catnook {

PoolItem::~PoolItem() {
    if (pool_) pool_->Forget(*this);
}

void PoolItem::Disable() {
    // Two calls in a row leave just one tween running.
    ClearTimeDisable();
    engine::GameObject* object = &Object();
    disableTween = GetWorld().Tweens().Scale(object, 0.0f, kDisableSeconds).OnComplete([object] { object->SetActive(false); });
}

void PoolItem::ClearTimeDisable() { disableTween.Kill(); }

}  // namespace catnook
