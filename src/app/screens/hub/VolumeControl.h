#pragma once

#include <string_view>

#include "engine/scene/Audio.h"

namespace engine {
class CheckBox;
class Slider;
}  // namespace engine

namespace game {

/// A slider and a mute box for the music or for the effects. They act on the audio at once, and store only when told.
class VolumeControl {
public:
    struct Channel {
        std::string_view settingKey;
        void (engine::Audio::*setVolume)(float);
        void (engine::Audio::*pause)();
        void (engine::Audio::*resume)();
    };

    /// `beforeMute` outlives the dialog, so that a later one can undo this one's mute.
    VolumeControl(const Channel& channel, engine::Slider& slider, engine::CheckBox& muteBox, double& beforeMute);
    VolumeControl(const VolumeControl&) = delete;
    VolumeControl& operator=(const VolumeControl&) = delete;

    void store() const;

private:
    void apply(double volume);
    void setMuted(bool muted);

    Channel channel_;
    engine::Slider& slider_;
    double& beforeMute_;
    double volume_ = 0;
};

}  // namespace game
