/*
 * Ties a slider and a mute box to one audio channel. The volume runs from 0 to 1 and the slider
 * from 0 to 100; apply() sets both and the audio together.
 */
#include "app/screens/hub/VolumeControl.h"

#include <cmath>

#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/Volume.h"
#include "config/Assets.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"

namespace game {

using namespace engine;

VolumeControl::VolumeControl(const Channel& channel, Slider& slider, CheckBox& muteBox, double& beforeMute)
    : channel_(channel), slider_(slider), beforeMute_(beforeMute) {
    apply(storedVolume(channel_.settingKey));
    slider.onChange([this](int percent) {
        apply(percent / 100.0);
        if (percent > 0) std::invoke(channel_.resume, audio());
    });
    muteBox.setSelected(volume_ == 0).onChange([this](bool muted) { setMuted(muted); });
}

void VolumeControl::store() const {
    storeVolume(channel_.settingKey, volume_);
}

void VolumeControl::apply(double volume) {
    volume_ = volume;
    // Rounds because 0.29 * 100 falls just short of 29 in floating point and could be cut to 28.
    slider_.setPercent(std::round(volume * 100));
    std::invoke(channel_.setVolume, audio(), static_cast<float>(volume));
}

void VolumeControl::setMuted(bool muted) {
    app().playSound(SOUNDS_FX::NORMALBTN);
    if (muted) {
        std::invoke(channel_.pause, audio());
        // Bypasses apply(), so the slider keeps its place while volume_ is 0; a store() during the
        // mute therefore saves 0.
        beforeMute_ = std::exchange(volume_, 0);
    } else {
        // A dialog that was built muted has turned the audio and the slider down to nothing.
        apply(beforeMute_);
        std::invoke(channel_.resume, audio());
    }
}

}  // namespace game
