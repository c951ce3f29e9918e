/*
 * Opens the SDL mixer and loads clips for it, checking effects by their first bytes but opening
 * music at once. open_ is set last in the constructor, and the other methods branch on it: while
 * closed, the loaders still report a missing file but give an empty clip for one that exists.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The formats the mixer decodes, told by their first bytes: WAV, AIFF, Ogg, FLAC, MP3.
bool LooksLikeSound(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[12] = {};
    in.read(head, sizeof head);
    // gcount keeps a short or unreadable file to the bytes really read, and at() checks the length
    // before it compares, so such a file just fails to match.
    const std::string_view h(head, static_cast<size_t>(in.gcount()));
    auto at = [&](size_t offset, std::string_view magic) {
        return offset + magic.size() <= h.size() && h.substr(offset, magic.size()) == magic;
    };
    // An MP3 without a tag starts with eleven set bits: FF FB passes, as FB & E0 is E0. The cast
    // matters where char is signed and FF would read as -1.
    const bool mp3Frame = h.size() >= 2 && static_cast<unsigned char>(h[0]) == 0xFF && (h[1] & 0xE0) == 0xE0;
    return (at(0, "RIFF") && at(8, "WAVE")) || (at(0, "FORM") && at(8, "AIFF")) || at(0, "OggS") ||
           at(0, "fLaC") || at(0, "ID3") || mp3Frame;
}

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("No sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The mixer opens with some channels of its own; dropping them makes its count agree with
    // channels_, which starts at 0.
    Mix_AllocateChannels(0);
    open_ = true;
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<SoundClip> AudioDevice::LoadSound(const std::filesystem::path& file) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    if (!open_) return SoundClip();
    // Decoding waits for the first play; what the file is, is known now.
    if (!LooksLikeSound(file)) {
        Log::Error("Cannot read the sound " + file.string() + ": not a sound file");
        return std::nullopt;
    }
    return SoundClip(file);
}

std::optional<MusicClip> AudioDevice::LoadMusic(const std::filesystem::path& file) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    if (!open_) return MusicClip();
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        Log::Error("Cannot read the music " + file.string() + ": " + Mix_GetError());
        return std::nullopt;
    }
    return MusicClip(std::shared_ptr<Mix_Music>(music, Mix_FreeMusic));
}

void AudioDevice::ReserveEffectChannels(int count) {
    // A smaller request is ignored, since lowering the count would stop sounds on the channels
    // removed.
    if (!open_ || count <= channels_) return;
    channels_ = Mix_AllocateChannels(count);
}

}  // namespace engine
