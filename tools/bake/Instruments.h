#pragma once

#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;

/// One note of a named instrument, held for `seconds`; it may ring on. Throws std::invalid_argument for an unknown
/// name.
Samples playNote(const std::string& instrument, double hertz, double seconds);

}  // namespace bake
