/*
 * Runs timers by counting down the seconds each has left. The start functions append to one list,
 * and advance works through a copy of its front part, so callbacks may start, end or clear timers.
 * Ending a timer only sets its flag; the record leaves the list at a later cleanup. A call to
 * beginFrame fixes how many timers the next advance may run.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/LiveCount.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Six frames of 1/60 s must count as 0.1 s in spite of rounding.
constexpr double kTolerance = 1e-6;

}  // namespace

struct Scheduler::Timer : Registration, LiveCount<TimerKind> {
    double interval = 0;
    double left = 0;
    bool repeats = false;
    Pace pace = Pace::EveryFrame;
    /// The time that an ambient per-frame timer has not yet been given.
    double owed = 0;
    std::function<void(double)> callback;

    bool isAmbientPerFrame() const { return pace == Pace::Ambient && interval == 0; }
};

std::weak_ptr<Registration> Scheduler::start(double interval, bool repeats, std::function<void(double)> callback,
                                             Pace pace) {
    auto timer = std::make_shared<Timer>();
    // The first call comes after a full interval; an interval of 0 makes an every-frame timer due
    // on each advance.
    timer->interval = timer->left = interval;
    timer->repeats = repeats;
    timer->pace = pace;
    timer->callback = std::move(callback);
    return timers_.emplace_back(std::move(timer));
}

std::weak_ptr<Registration> Scheduler::startOnce(double delay, Callback callback) {
    return start(delay, false, [callback = std::move(callback)](double) { callback(); });
}

std::weak_ptr<Registration> Scheduler::startRepeating(double interval, Callback callback) {
    return start(interval, true, [callback = std::move(callback)](double) { callback(); });
}

std::weak_ptr<Registration> Scheduler::startPerFrame(std::function<void(double)> callback, Pace pace) {
    return start(0, true, std::move(callback), pace);
}

void Scheduler::beginFrame() {
    dropEnded(timers_);
    dueCount_ = timers_.size();
}

void Scheduler::advance(double seconds, bool samplesAmbient) {
    // After beginFrame nothing may be dropped here: removing an ended timer would shift one
    // started later into the counted front part.
    if (!dueCount_) dropEnded(timers_);
    // A callback may start timers or destroy this scheduler.
    const auto due = static_cast<std::ptrdiff_t>(
        std::min(std::exchange(dueCount_, std::nullopt).value_or(timers_.size()), timers_.size()));
    // The copy keeps the records alive, and the loop below touches no member, so a callback may
    // destroy the scheduler.
    const std::vector<std::shared_ptr<Timer>> snapshot(timers_.begin(), timers_.begin() + due);
    for (const auto& timer : snapshot) {
        if (timer->ended) continue;
        if (timer->isAmbientPerFrame()) {
            timer->owed += seconds;
            // If a frame of 1/60 s is not sampled and the next one is, the callback gets 1/30 s.
            if (samplesAmbient) guarded(timer->callback, std::exchange(timer->owed, 0));
            continue;
        }
        // With an interval of 0.1, a timer that reaches -0.03 next waits 0.07, but one that
        // reaches -0.25 waits a full 0.1.
        timer->left -= seconds;
        if (timer->left > kTolerance) continue;
        // A late frame keeps the beat, but a long stall is not made up for.
        timer->left = timer->left > -timer->interval ? timer->left + timer->interval : timer->interval;
        // Set before the call, so a one-shot timer already counts as ended inside its own
        // callback.
        timer->ended = !timer->repeats;
        guarded(timer->callback, seconds);
    }
}

void Scheduler::clear() {
    dueCount_.reset();
    // The flag also reaches records that a running advance still holds in its copy, which then
    // skips them.
    for (const auto& timer : std::exchange(timers_, {})) timer->ended = true;
}

bool Scheduler::hasTimers() const {
    return std::ranges::any_of(timers_, [](const auto& timer) { return !timer->ended; });
}

std::optional<double> Scheduler::timeToNextTimer(double untilAmbientFrame) const {
    std::optional<double> soonest;
    for (const auto& timer : timers_) {
        if (timer->ended) continue;
        // An overdue timer counts as 0, never as a negative wait.
        const double left = timer->isAmbientPerFrame() ? untilAmbientFrame : std::max(timer->left, 0.0);
        if (!soonest || left < *soonest) soonest = left;
    }
    return soonest;
}

}  // namespace engine
