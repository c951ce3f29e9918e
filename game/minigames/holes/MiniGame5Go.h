#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/common/PoolItem.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

class MiniGame5Controller;

enum class ItemType { MouseNormal = 0, MouseSpecial = 1, Cat = 2 };

// What pops out of a hole in the holes game (pooled): it grows out, stays a
// second and sinks back, unless it is tapped first and spins away.
class MiniGame5Go : public PoolItem, public engine::PointerHandler {
public:
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.015f;
    static constexpr float kSpinSeconds = 0.15f;
    static constexpr float kShrinkSeconds = 0.3f;

    ItemType type = ItemType::MouseNormal;
    int indexOfMap = 0;
    // Set by the template.
    engine::SpriteRenderer* render = nullptr;
    MiniGame5Controller* game = nullptr;

    void OnSpawn(ItemType itemType, engine::SpriteId sprite, int hole);
    void OnClickItem();
    // Out of its hole and not tapped yet.
    bool IsOut() const { return out_; }
    // Gone at once (a new run).
    void Remove();

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { OnClickItem(); }

private:
    engine::SequenceHandle tween_;
    bool out_ = false;
};

}  // namespace catnook
