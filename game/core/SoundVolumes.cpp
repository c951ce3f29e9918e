/*
 * Moves two volume levels between the preference store and the audio manager. Levels are whole
 * percents in storage and fractions from 0 to 1 in the audio manager, and they are clamped on the
 * way in and out.
 */
#include "game/core/SoundVolumes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StorageError.h"
#include "game/common/AudioManager.h"
#include "game/save/SaveKeys.h"

namespace catnook::SoundVolumes {
namespace {

int Level(const engine::Storage& storage, std::string_view key) {
    // A stored 130 reads as 100 and a stored -5 as 0.
    return std::clamp(storage.GetInt(key).value_or(kFull), 0, kFull);
}

// The cast comes before the division, so 50 gives 0.5 and not an integer 0.
float Fraction(int level) { return static_cast<float>(std::clamp(level, 0, kFull)) / kFull; }

}  // namespace

Levels Read(const engine::Storage& storage) {
    return {Level(storage, SaveKeys::MusicVolume), Level(storage, SaveKeys::EffectsVolume)};
}

void Keep(engine::Storage& storage, Levels levels) {
    // The comparison uses the clamped reading, so an unchanged level costs no write.
    const Levels kept = Read(storage);
    try {
        if (levels.music != kept.music) storage.SetInt(SaveKeys::MusicVolume, std::clamp(levels.music, 0, kFull));
        if (levels.effects != kept.effects)
            storage.SetInt(SaveKeys::EffectsVolume, std::clamp(levels.effects, 0, kFull));
    } catch (const engine::StorageError& e) {
        engine::Log::Info(std::string("SoundVolumes: the levels cannot be kept: ") + e.what());
    }
}

void Apply(Levels levels, AudioManager& audio) {
    audio.SetMusicVolume(Fraction(levels.music));
    audio.SetEffectsVolume(Fraction(levels.effects));
}

}  // namespace catnook::SoundVolumes
