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
    /// Whether every node above it is visible.
    bool isShownAbove() const;
    /// Whether the node and every one above it are visible. Ambient work on a node that is not shown is not sampled and
    /// does not wake the frame loop: it waits, with its time kept, until the node shows again. An action that shows or
    /// hides its own node (a blink) waits only while a node above it is hidden, or it would never show it again.
    bool isShown() const;
    /// Nothing when it is not running or has no work. Ambient work waits for the next frame that samples it; on a node
    /// that is not shown, for ever.
    std::optional<double> timeToNextStep(double untilAmbientFrame) const;
    /// Whether ambient work runs on it that shows, however long it waits for its next change.
    bool runsAmbientLoops() const;
    /// Whether it has work, however long that waits: whether `timeToNextStep` gives anything, without asking when.
    bool hasWork() const;
    /// Runs its timers and its actions through `seconds`; `ambientFrame` tells whether the frame samples ambient work.
    void advanceTimers(double seconds, bool ambientFrame);
    void advanceActions(double seconds, bool ambientFrame);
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
