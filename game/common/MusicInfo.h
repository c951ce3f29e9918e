/*
 * Bundles a clip with its volume and kind, 1 and bgs unless set.
 */
#pragma once

#include "engine/audio/MusicClip.h"
#include "game/common/Enums.h"

namespace catnook {

struct MusicInfo {
    engine::MusicClip clip;
    float volume = 1.0f;
    MusicType type = MusicType::bgs;
};

}  // namespace catnook
