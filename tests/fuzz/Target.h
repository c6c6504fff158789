#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Runs one input. Every target defines it; a failure aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

/// A few inputs that reach far into the target, from which a run starts. Every target defines it.
std::vector<std::string> seeds();

}  // namespace fuzz
