#pragma once

#include "engine/core/Vec2.h"
#include "game/content/ContentReferences.h"

namespace catnook {

// How one person looks on one seat (a man's or a woman's version).
struct HumanInfo {
    bool isHeadOverBody = false;
    bool isChangeScale = false;
    float scaleSize = 1.0f;
    bool isShowItem = false;  // show the held object
    SpriteName mainSp;        // clothes
    SpriteName skinSp;
    engine::Vec2 skinPosition;
    engine::Vec2 mainPosition;
    bool isHasWinterDress = false;
    SpriteName winterDress;
    engine::Vec2 skinPositionWinter;
    engine::Vec2 mainPositionWinter;
    engine::Vec2 headPosition;
    int headGroupIndex = 0;
};

}  // namespace catnook
