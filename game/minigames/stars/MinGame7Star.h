#pragma once

#include "game/common/PoolItem.h"

namespace catnook {

// A star of the figure being redrawn (pooled); its collider is what a finger finds.
class MinGame7Star : public PoolItem {
public:
    static constexpr float kHighlightScale = 1.2f;

    // Its place among the figure's stars.
    int index = 0;

    // The star the finger is on grows a little.
    void ShowHighLight();
    void ShowNormal();
};

}  // namespace catnook
