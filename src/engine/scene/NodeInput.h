#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Touch.h"

namespace engine {

/// A node's handlers and touch flags. The handlers are shared so that one may replace itself while it runs.
struct NodeInput {
    /// Whether a touch that begins on the node is a press.
    bool takesPresses() const { return tap || press || !listener; }
    bool isLocked() const;

    std::shared_ptr<std::function<void()>> tap;
    std::shared_ptr<std::function<void(TouchPhase, const Touch&)>> press;
    std::shared_ptr<TouchListener> listener;
    std::shared_ptr<std::function<void()>> backKey;
    /// On the stage's clock.
    double lockedUntil = 0;
    bool isEnabled = false;
    /// Whether isEnabled was set, by a call or by the first handler.
    bool isDecided = false;
    bool swallowsPresses = true;
    bool swallowsAll = false;
    bool watchesDrags = false;
};

}  // namespace engine
