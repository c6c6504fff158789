#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

namespace game {

/// Counts whole seconds down on a node's timer. A member of the screen that shows it.
class Countdown {
public:
    /// Replaces a running count. Each second `onTick` gets what is left, the last time 0; it is not called at the
    /// start.
    void start(engine::Node& owner, int64_t seconds, std::function<void(int64_t left)> onTick);
    /// The same towards a server time, with a first call at once.
    void startUntil(engine::Node& owner, int64_t serverTime, std::function<void(int64_t left)> onTick);
    void stop() { timer_.cancel(); }
    int64_t left() const { return left_; }

private:
    engine::Ticket timer_;
    int64_t left_ = 0;
};

}  // namespace game
