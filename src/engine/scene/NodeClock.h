#pragma once

#include <optional>

#include "engine/base/Scheduler.h"
#include "engine/scene/ActionRunner.h"

namespace engine {

class Node;

/// All that moves one node through time. The stage shares it, so that it outlives a node destroyed by its own callback.
class NodeClock {
public:
    explicit NodeClock(Node& owner) : node(&owner) {}

    /// Whether the node is alive, on stage and not paused.
    bool isRunning() const;
    /// Whether the node and every one above it are visible. Ambient work on a node that is not shown is not sampled and
    /// does not wake the frame loop: it waits, with its time kept, until the node shows again.
    bool isShown() const;
    /// Nothing when it is not running or has no work. Ambient work waits for the next frame that samples it; on a node
    /// that is not shown, for ever.
    std::optional<double> timeToNextStep(double untilAmbientFrame) const;
    /// Whether this frame samples its ambient work: one that samples ambient work, while the node is shown.
    bool samplesAmbient(bool ambientFrame) const { return ambientFrame && isShown(); }
    void advanceTimers(double seconds, bool samplesAmbient);
    /// Ends everything, for good.
    void release();

    Node* node;
    Scheduler timers;
    ActionRunner actions{*this};
    bool isPaused = false;
    bool isUpdating = false;
    Pace updatePace = Pace::EveryFrame;
    /// The time that an ambient update has not yet been given.
    double updateOwed = 0;
    bool isEnlisted = false;
};

}  // namespace engine
