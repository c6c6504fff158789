/*
 * Plays one music track and overlapping effects through SDL_mixer, from files read whole into
 * memory. An effect goes from path to decoded chunk to channel, and the id noted for that channel
 * is what stops it later. Music is decoded as it plays, so its bytes stay with the track.
 */
#include "engine/host/sdl/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        throw std::runtime_error(Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
    setMusicVolume(1);
}

MixerAudio::~MixerAudio() {
    stopMusic();
    stopAllEffects();
    // The chunks must go before the mixer closes; left to the map's own destructor, they would be
    // freed after it.
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerAudio::playMusic(std::string_view path, bool loop) {
    // The old track reads from musicBytes_, so it is freed before they are replaced. A file that
    // cannot be read leaves silence.
    stopMusic();
    auto bytes = files().read(path);
    if (!bytes) return;
    musicBytes_ = std::move(*bytes);
    music_.reset(Mix_LoadMUS_RW(readFromMemory(musicBytes_), 1));
    if (!music_) return reportMissing("playable sound", path);
    Mix_PlayMusic(music_.get(), loop ? kForever : 1);
}

void MixerAudio::stopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

void MixerAudio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* MixerAudio::effectFor(std::string_view path) {
    if (const auto found = effects_.find(path); found != effects_.end()) return found->second.get();
    const auto bytes = files().read(path);
    if (!bytes) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(readFromMemory(*bytes), 1);
    if (!chunk) reportMissing("playable sound", path);
    // A chunk that failed to decode is kept as null, so its file is neither read nor reported
    // again.
    return effects_.emplace(path, chunk).first->second.get();
}

Audio::EffectId MixerAudio::playEffect(std::string_view path) {
    Mix_Chunk* chunk = effectFor(path);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(kAllChannels, chunk, 0);
    if (channel < 0) {
        // Ids count up, so the smallest was started longest ago: with every channel busy and ids 5
        // to 36, the one with 5 is cut off and its channel takes 37.
        const auto oldest = std::ranges::min_element(effectOnChannel_) - effectOnChannel_.begin();
        channel = Mix_PlayChannel(static_cast<int>(oldest), chunk, 0);
    }
    return channel < 0 ? 0 : effectOnChannel_[channel] = ++lastEffect_;
}

void MixerAudio::stopEffect(EffectId effect) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (effectOnChannel_[channel] == effect) Mix_HaltChannel(channel);
    }
}

void MixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(kAllChannels, mixerVolume(effectsVolume_));
}

}  // namespace engine
