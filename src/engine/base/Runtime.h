#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Current.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"

namespace engine {

enum class PlatformKind { Other, Android, Ios };

/// What a test swaps, and the global timers.
struct Runtime : Current<Runtime> {
    Runtime(const Clock& wallClock, uint64_t seed, PlatformKind platform)
        : clock(wallClock), random(seed), platform(platform) {}

    const Clock& clock;
    Random random;
    PlatformKind platform;
    Scheduler scheduler;
};

inline Scheduler& scheduler() {
    return Runtime::current().scheduler;
}
inline Random& rng() {
    return Runtime::current().random;
}
inline PlatformKind platformKind() {
    return Runtime::current().platform;
}
/// The device's clock in whole seconds.
inline int64_t deviceTime() {
    return Runtime::current().clock.seconds();
}

}  // namespace engine
