#include "engine/scene/NodeClock.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

bool NodeClock::isRunning() const {
    return node && node->isOnStage() && !isPaused;
}

bool NodeClock::isShown() const {
    for (const Node* shown = node; shown; shown = shown->parent()) {
        if (!shown->isVisible()) return false;
    }
    return true;
}

std::optional<double> NodeClock::timeToNextStep(double untilAmbientFrame) const {
    if (!isRunning()) return std::nullopt;
    if (!isShown()) untilAmbientFrame = std::numeric_limits<double>::infinity();
    if (isUpdating && updatePace == Pace::EveryFrame) return 0;
    std::optional<double> soonest = timers.timeToNextTimer(untilAmbientFrame);
    for (const auto time :
         {actions.timeToNextStep(untilAmbientFrame), isUpdating ? std::optional(untilAmbientFrame) : std::nullopt}) {
        if (time && (!soonest || *time < *soonest)) soonest = time;
    }
    return soonest;
}

void NodeClock::advanceTimers(double seconds, bool samplesAmbient) {
    if (isRunning()) timers.advance(seconds, samplesAmbient);
    if (!isUpdating || !isRunning()) return;
    if (updatePace == Pace::EveryFrame) return guarded([&] { node->update(seconds); });
    updateOwed += seconds;
    if (samplesAmbient) guarded([&] { node->update(std::exchange(updateOwed, 0)); });
}

void NodeClock::release() {
    node = nullptr;
    timers.clear();
    actions.stopAll();
}

}  // namespace engine
