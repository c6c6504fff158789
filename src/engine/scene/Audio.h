/*
 * Declares the music and effect controls as pure virtual methods for an implementation to
 * override, with audio() returning the current instance. The id that playEffect returns is what
 * stopEffect takes to pick out one effect.
 */
#pragma once

#include <string_view>

#include "engine/base/Current.h"

namespace engine {

/// One music track and any number of effects. Volumes run from 0 to 1.
class Audio : public Current<Audio> {
public:
    using EffectId = int;

    // Virtual, so that deleting an implementation through an Audio pointer runs its own
    // destructor.
    virtual ~Audio() = default;

    virtual void playMusic(std::string_view path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float musicVolume() const = 0;

    virtual EffectId playEffect(std::string_view path) = 0;
    virtual void stopEffect(EffectId effect) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace engine
