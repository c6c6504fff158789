#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace game {

/// Calls back at every turn of the clock's whole second, when the server's time, and every countdown drawn from it,
/// changes; the frame loop sleeps between. For a screen that shows times counting down towards moments that its
/// models know. A member of that screen; it ticks while the owner is on stage.
class SecondTicker {
public:
    /// Replaces a running one. The first call comes with the next frame.
    void start(engine::Node& owner, std::function<void()> onTick);
    /// Calls back with the next frame as well, after a change that the next second would show too late.
    void tickSoon();
    void stop();
    bool isRunning() const { return next_.isActive(); }

private:
    void tick();
    void waitForTheNextSecond();

    engine::Node* owner_ = nullptr;
    std::function<void()> onTick_;
    engine::Ticket next_;
    engine::Ticket soon_;
};

}  // namespace game
