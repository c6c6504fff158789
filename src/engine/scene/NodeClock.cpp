/*
 * Decides when a node's timers, actions and per-frame update next need a frame, and runs them when
 * it comes. Both sides rest on the same tests of running and being shown, so ambient work that
 * would not be sampled does not ask for a frame either. Callbacks can end the clock midway, so the
 * node is tested again between steps.
 */
#include "engine/scene/NodeClock.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

bool NodeClock::isRunning() const {
    return node && node->isOnStage() && !isPaused;
}

bool NodeClock::isShownAbove() const {
    // The climb starts at the parent, leaving the node's own visibility to isShown.
    for (const Node* shown = node ? node->parent() : nullptr; shown; shown = shown->parent()) {
        if (!shown->isVisible()) return false;
    }
    return true;
}

bool NodeClock::isShown() const {
    return node && node->isVisible() && isShownAbove();
}

std::optional<double> NodeClock::timeToNextStep(double untilAmbientFrame) const {
    if (!isRunning()) return std::nullopt;
    if (isUpdating && updatePace == Pace::EveryFrame) return 0;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const bool isShownAbove = this->isShownAbove();
    // Taken before the next line overwrites the ambient wait. A node hidden by itself under
    // visible ones, with 0.1 seconds to go, gets 0.1 here and infinity for the rest.
    const double untilVisibilityFrame = isShownAbove ? untilAmbientFrame : kNever;
    if (!isShownAbove || !node->isVisible()) untilAmbientFrame = kNever;
    std::optional<double> soonest = timers.timeToNextTimer(untilAmbientFrame);
    for (const auto time : {actions.timeToNextStep(untilAmbientFrame, untilVisibilityFrame),
                            isUpdating ? std::optional(untilAmbientFrame) : std::nullopt}) {
        if (time && (!soonest || *time < *soonest)) soonest = time;
    }
    return soonest;
}

bool NodeClock::runsAmbientLoops() const {
    if (!isRunning() || !isShown()) return false;
    return (isUpdating && updatePace == Pace::Ambient) || actions.hasAmbientLoops();
}

bool NodeClock::hasWork() const {
    return isRunning() && (isUpdating || timers.hasTimers() || actions.hasActions());
}

void NodeClock::advanceTimers(double seconds, bool ambientFrame) {
    const bool samplesAmbient = ambientFrame && isRunning() && isShown();
    if (isRunning()) timers.advance(seconds, samplesAmbient);
    // Asked again because a timer may just have removed, paused or destroyed the node.
    if (!isUpdating || !isRunning()) return;
    if (updatePace == Pace::EveryFrame) return guarded([&] { node->update(seconds); });
    updateOwed += seconds;
    // Two frames of 0.016 seconds, of which only the second samples, give one update of 0.032. The
    // debt is cleared before the call.
    if (samplesAmbient) guarded([&] { node->update(std::exchange(updateOwed, 0)); });
}

void NodeClock::advanceActions(double seconds, bool ambientFrame) {
    const bool isShownAbove = ambientFrame && node && this->isShownAbove();
    // The node is read only when isShownAbove holds, which already implies that it exists.
    actions.advance(seconds, isShownAbove && node->isVisible(), isShownAbove);
}

void NodeClock::release() {
    node = nullptr;
    timers.clear();
    actions.stopAll();
}

}  // namespace engine
