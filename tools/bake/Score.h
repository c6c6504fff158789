#pragma once

#include "bake/Instruments.h"
#include "bake/Scope.h"

namespace bake {

/// Plays a score (docs/content/sound.md) at its loudness, unless that would take the loudest sample past its volume.
Samples perform(const Value& score);

std::string encodeMp3(const Samples& samples);

}  // namespace bake
