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
    // An object named "UIFoodStatusItem": the bar's back, its fill and the text.
    static Prefab Template();

    // cur seconds left of max: the text and the fill (cur / max, kept within 0..1).
    void OnShow(int max, int cur);
    // The back, then the fill, then the text.
    void SetSortingOrder(int order);

    engine::SpriteRenderer* fillIm = nullptr;
    engine::TextRenderer* foodStatus = nullptr;
};

}  // namespace catnook
