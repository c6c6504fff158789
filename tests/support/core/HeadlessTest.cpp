/*
 * Adds the content's search paths and drives the clock, web client and timers for tests without a
 * stage.
 */
#include "support/core/HeadlessTest.h"

#include "support/core/Frames.h"

namespace engine {

HeadlessTest::HeadlessTest() {
    files_.addSearchPath("res/");
    files_.addSearchPath("res/Json/");
}

void HeadlessTest::advance(double seconds) {
    runFrames(seconds, clock, http_, runtime);
}

void HeadlessTest::finishRequests() {
    // Polls before the first wait, so nothing pending means no delay.
    for (http_.poll(); http_.pendingCount() > 0; http_.poll()) http_.wait(0.05);
}

}  // namespace engine
