#include "app/shell/widgets/SecondTicker.h"

#include <cmath>

#include "engine/base/Runtime.h"

namespace game {
namespace {

/// Past the turn of the second, so that the clock has surely turned when the call comes.
constexpr double kPastTheTurn = 0.001;

}  // namespace

void SecondTicker::start(engine::Node& owner, std::function<void()> onTick) {
    stop();
    owner_ = &owner;
    onTick_ = std::move(onTick);
    next_ = owner.after(0, [this] { tick(); });
}

void SecondTicker::tickSoon() {
    if (isRunning() && !soon_.isActive()) soon_ = owner_->after(0, [this] { onTick_(); });
}

void SecondTicker::stop() {
    next_.cancel();
    soon_.cancel();
}

void SecondTicker::tick() {
    waitForTheNextSecond();
    onTick_();
}

void SecondTicker::waitForTheNextSecond() {
    const double now = engine::Runtime::current().clock.now();
    next_ = owner_->after(std::floor(now) + 1 - now + kPastTheTurn, [this] { tick(); });
}

}  // namespace game
