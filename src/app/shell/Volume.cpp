/*
 * Keeps volumes as text in the settings and limits them on reading, not on storing: 1.5 is stored
 * as given and reads back as 1.
 */
#include "app/shell/Volume.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/io/Settings.h"
#include "engine/scene/Audio.h"

namespace game {

using namespace engine;

double storedVolume(std::string_view key) {
    return std::clamp(parseNumber(settings().getString(key)).value_or(1), 0.0, 1.0);
}

void storeVolume(std::string_view key, double volume) {
    settings().setString(key, formatText("%s", volume));
}

// `storeVolume` changes only the setting, so a new volume is not heard until it is handed over
// here.
void applyStoredVolumes() {
    audio().setMusicVolume(static_cast<float>(storedVolume(kMusicVolumeKey)));
    audio().setEffectsVolume(static_cast<float>(storedVolume(kSoundVolumeKey)));
}

}  // namespace game
