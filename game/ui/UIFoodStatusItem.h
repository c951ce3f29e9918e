#pragma once

#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextRenderer.h"
#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"

namespace catnook {

// The small time bar under a filled bowl: how long the food keeps, as a
// bar that empties and as hours:minutes:seconds. Pooled.
class UIFoodStatusItem : public PoolItem {
public:
    static constexpr int kSortingOrder = 60;  // in front of every bowl and cat

    // An object named "UIFoodStatusItem": the bar's back, its fill and the text.
    static Prefab Template();

    // cur seconds left of max: the text and the fill (cur / max, kept within 0..1).
    void OnShow(int max, int cur);

    engine::SpriteRenderer* fillIm = nullptr;
    engine::TextRenderer* foodStatus = nullptr;
};

}  // namespace catnook
