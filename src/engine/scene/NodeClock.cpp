#include "engine/scene/NodeClock.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

bool NodeClock::isRunning() const {
    return node && node->isOnStage() && !isPaused;
}

std::optional<double> NodeClock::timeToNextStep() const {
    if (!isRunning()) return std::nullopt;
    if (isUpdating || actions.hasActions()) return 0;
    return timers.timeToNextTimer();
}

void NodeClock::advanceTimers(double seconds) {
    if (isRunning()) timers.advance(seconds);
    if (isUpdating && isRunning()) guarded([&] { node->update(seconds); });
}

void NodeClock::release() {
    node = nullptr;
    timers.clear();
    actions.stopAll();
}

}  // namespace engine
