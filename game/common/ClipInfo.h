/*
 * Pairs a loaded sound with its own volume and its type.
 */
#pragma once

#include "engine/audio/SoundClip.h"
#include "game/common/Enums.h"

namespace catnook {

struct ClipInfo {
    engine::SoundClip clip;
    float volume = 1.0f;
    ClipType type = ClipType::Click;
};

}  // namespace catnook
