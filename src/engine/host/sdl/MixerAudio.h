/*
 * Holds the state of the sound output: the current track, a cache of decoded effects by path, and
 * the effect last started on each channel. Pausing and resuming go straight to the mixer and leave
 * that state as it is.
 */
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>

#include "engine/host/sdl/Sdl.h"
#include "engine/scene/Audio.h"

namespace engine {

/// Sound through the default device. A file is decoded when it is first played.
class MixerAudio final : public Audio {
public:
    /// Throws when there is no device.
    MixerAudio();
    ~MixerAudio() override;

    void playMusic(std::string_view path, bool loop) override;
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }

    EffectId playEffect(std::string_view path) override;
    void stopEffect(EffectId effect) override;
    void pauseAllEffects() override { Mix_Pause(kAllChannels); }
    void resumeAllEffects() override { Mix_Resume(kAllChannels); }
    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }

private:
    static constexpr int kChannels = 32;
    static constexpr int kAllChannels = -1;

    struct Deleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    Mix_Chunk* effectFor(std::string_view path);

    // Declared first, so that SDL's audio runs before the constructor opens the device and until
    // the destructor has closed it.
    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    /// The track is decoded from these as it plays.
    std::string musicBytes_;
    // Declared after the bytes it reads, so that it is destroyed before them.
    std::unique_ptr<Mix_Music, Deleter> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Deleter>, std::less<>> effects_;
    // By channel, 0 where nothing has played yet. An id stays after its effect ends; once the
    // channel is reused, the old id matches nothing.
    std::array<EffectId, kChannels> effectOnChannel_{};
    EffectId lastEffect_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
