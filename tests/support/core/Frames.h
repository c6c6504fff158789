#pragma once

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Runtime.h"
#include "engine/io/Http.h"

namespace engine {

/// Runs frames of 1/60 s of the engine's services without a stage: the clock moves, the web replies arrive, and then
/// the timers run.
inline void runFrames(double seconds, ManualClock& clock, Http& http, Runtime& runtime) {
    constexpr double kFrame = 1.0 / 60;
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        clock.advance(kFrame);
        http.poll();
        runtime.scheduler.advance(kFrame);
    }
}

}  // namespace engine
