#pragma once

#include "bake/Instruments.h"
#include "bake/Scope.h"

namespace bake {

/// Plays a score (docs/content/sound.md). The loudest sample has the score's volume.
Samples perform(const Value& score);

std::string encodeMp3(const Samples& samples);

}  // namespace bake
