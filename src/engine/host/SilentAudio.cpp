/*
 * Stands in for playback by checking that each requested file exists and updating the remembered
 * state.
 */
#include "engine/host/SilentAudio.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

bool require(std::string_view path) {
    const bool exists = files().exists(path);
    if (!exists) reportMissing("file", path);
    return exists;
}

}  // namespace

void SilentAudio::playMusic(std::string_view path, bool loop) {
    music_ = require(path) ? path : "";
    isMusicLooping_ = loop;
    isMusicPaused_ = false;
}

Audio::EffectId SilentAudio::playEffect(std::string_view path) {
    // A missing file gives 0 and uses up no number, so effects that exist get 1, 2, 3 and so on.
    if (!require(path)) return 0;
    return ++lastEffect_;
}

}  // namespace engine
