#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "game/common/AudioManager.h"

namespace testing_support {

// The scene's audio manager, published in ins, that plays nothing and tells
// `heard` each sound and each start of the home music the game asks for.
class RecordingAudio : public catnook::AudioManager {
public:
    // What was asked for: a clip, or nothing for the home music.
    using Heard = std::function<void(std::optional<catnook::ClipType>)>;

    RecordingAudio(engine::AudioDevice& device, Heard heard)
        : AudioManager(device, {}, 0), heard_(std::move(heard)) {
        OnStart();
    }

    void PlayAudio(catnook::ClipType type) override { heard_(type); }
    void PlayHomeMusic() override { heard_(std::nullopt); }

private:
    Heard heard_;
};

}  // namespace testing_support
