/*
 * Offers two counts on one timer: start counts its own ticks, while startUntil works out the rest
 * from the server's time at each tick, so late ticks do not add up.
 */
#include "app/shell/widgets/Countdown.h"

#include "app/data/login/TimeManager.h"
#include "app/shell/Globals.h"

namespace game {

void Countdown::start(engine::Node& owner, int64_t seconds, std::function<void(int64_t)> onTick) {
    stop();
    left_ = std::max<int64_t>(seconds, 0);
    // Nothing to count means no call at all, whereas startUntil still reports 0 once.
    if (left_ == 0) return;
    timer_ = owner.every(1, [this, onTick = std::move(onTick)] {
        if (--left_ == 0) stop();
        onTick(left_);
    });
}

void Countdown::startUntil(engine::Node& owner, int64_t serverTime, std::function<void(int64_t)> onTick) {
    stop();
    const auto tick = [this, serverTime, onTick = std::move(onTick)] {
        left_ = std::max<int64_t>(serverTime - timeManager().getSvrTime(), 0);
        if (left_ == 0) stop();
        onTick(left_);
    };
    // Set before the first tick, so that a time already past can stop it at once.
    timer_ = owner.every(1, tick);
    tick();
}

}  // namespace game
