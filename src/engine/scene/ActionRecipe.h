#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/base/Scheduler.h"

#include "engine/scene/Action.h"

namespace engine {

class Node;

/// Whether `time` has come to `moment`. Six frames of 1/60 s count as 0.1 s in spite of rounding.
constexpr bool hasReached(double time, double moment) {
    return time >= moment - 1e-6;
}

/// The node that an action runs on.
class ActionTarget {
public:
    /// Only while the action is not interrupted.
    virtual Node& node() const = 0;
    /// Whether a callback has stopped the action, or paused, removed or destroyed the node.
    virtual bool isInterrupted() const = 0;

protected:
    ~ActionTarget() = default;
};

/// One run of an action on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;

    /// Brings the node to `time` seconds from the start, which never go back. True once all is done.
    virtual bool seek(const ActionTarget& target, double time) = 0;
    /// After a seek to `time`, how long the run will change nothing, so that the frame loop may sleep meanwhile:
    /// 0 when it may change something at the next frame.
    virtual double idleAfter(double /*time*/) const { return 0; }
};

/// A kind of action. It outlives its runs.
class ActionRecipe {
public:
    virtual ~ActionRecipe() = default;

    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    /// Infinite for one that never ends.
    virtual double duration() const = 0;
    /// How long after its start the action becomes an ambient loop, run at the ambient pace (see Pace); until then it
    /// runs at every frame. An action that never ends is one from its start, one that ends never is, and a sequence
    /// that ends in a loop becomes one when its lead is over; a mark (act::ambient, act::everyFrame) says otherwise.
    virtual double ambientAfter() const { return duration() == kEndless ? 0 : kEndless; }
    /// Whether it shows or hides its own node (a blink, act::show, act::hide). Such a loop is not put to sleep by its
    /// node's own visibility, which it sets itself, but only by a hidden node above it.
    virtual bool setsVisibility() const { return false; }
    /// Whether all it changes is where its node lies and how it is tinted (its place, scale, rotation, opacity), or
    /// nothing. Such a loop is sampled once its change would show (see LoopPacing).
    virtual bool onlyMoves() const { return false; }
    /// Called when the action's turn comes.
    virtual std::unique_ptr<ActionRun> start(Node& node) const = 0;
};

/// Gets the share of the time that has passed, ending with exactly 1.
using ActionStep = std::function<void(Node& node, float progress)>;

namespace act {

/// The short way to a new action: `start` is called when its turn comes and gives what to do each frame.
Action custom(double duration, std::function<ActionStep(Node& node)> start);

}  // namespace act
}  // namespace engine
