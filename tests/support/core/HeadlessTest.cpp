#include "support/core/HeadlessTest.h"

#include <cmath>

namespace engine {

HeadlessTest::HeadlessTest() {
    files_.addSearchPath("res/");
    files_.addSearchPath("res/Json/");
}

void HeadlessTest::advance(double seconds) {
    constexpr double kFrame = 1.0 / 60;
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        clock.advance(kFrame);
        http_.poll();
        runtime.scheduler.advance(kFrame);
    }
}

void HeadlessTest::finishRequests() {
    for (http_.poll(); http_.pendingCount() > 0; http_.poll()) http_.wait(0.05);
}

}  // namespace engine
