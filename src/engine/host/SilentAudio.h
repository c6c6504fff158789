#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/Audio.h"

namespace engine {

/// Audio without a device. It reports absent files and remembers the state of the music and of the effects.
class SilentAudio final : public Audio {
public:
    void playMusic(std::string_view path, bool loop) override;
    void pauseMusic() override { isMusicPaused_ = true; }
    void resumeMusic() override { isMusicPaused_ = false; }
    void stopMusic() override { music_.clear(); }
    void setMusicVolume(float volume) override { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }
    float musicVolume() const override { return musicVolume_; }

    EffectId playEffect(std::string_view path) override;
    void stopEffect(EffectId) override {}
    void pauseAllEffects() override { areEffectsPaused_ = true; }
    void resumeAllEffects() override { areEffectsPaused_ = false; }
    void stopAllEffects() override {}
    void setEffectsVolume(float volume) override { effectsVolume_ = std::clamp(volume, 0.0f, 1.0f); }
    float effectsVolume() const override { return effectsVolume_; }

    /// Empty when no track is playing or paused.
    const std::string& music() const { return music_; }
    bool isMusicLooping() const { return isMusicLooping_; }
    bool isMusicPaused() const { return isMusicPaused_; }
    bool areEffectsPaused() const { return areEffectsPaused_; }

private:
    std::string music_;
    EffectId lastEffect_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool isMusicLooping_ = false;
    bool isMusicPaused_ = false;
    bool areEffectsPaused_ = false;
};

}  // namespace engine
