#pragma once

namespace engine {
class Storage;
}

namespace catnook {

class AudioManager;

// The music and effects volumes, in percent: choices for this device, kept
// in their own device-wide preferences, never in the save or the cloud copy.
// A level never chosen is full; a kept one out of 0..100 is clamped.
namespace SoundVolumes {

inline constexpr int kFull = 100;

struct Levels {
    int music = kFull;
    int effects = kFull;
    bool operator==(const Levels&) const = default;
};

Levels Read(const engine::Storage& storage);
// Writes the levels that changed; when they cannot be written the old ones
// stay kept (and this run goes on at the new ones).
void Keep(engine::Storage& storage, Levels levels);
// The sound plays at the levels: at the start and after each change.
void Apply(Levels levels, AudioManager& audio);

}  // namespace SoundVolumes
}  // namespace catnook
