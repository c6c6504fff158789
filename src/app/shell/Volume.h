#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kMusicVolumeKey = "musicvol";
inline constexpr std::string_view kSoundVolumeKey = "soundvol";

/// What unmuting goes back to. It lasts for the run and is not stored.
struct VolumesBeforeMute {
    double music = 1;
    double sound = 1;
};

/// From 0, which mutes, to 1. A setting that is absent or no number counts as 1.
double storedVolume(std::string_view key);
void storeVolume(std::string_view key, double volume);
/// Hands both stored volumes to the audio.
void applyStoredVolumes();

}  // namespace game
