#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Subscription.h"

namespace engine {

using Callback = std::function<void()>;

/// Timers driven by the frame loop. One that is started during a frame first runs in the next.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { clear(); }

    Subscription after(double delay, Callback callback) { return Subscription(startOnce(delay, std::move(callback))); }
    /// Fires at most once a frame, first after one interval.
    Subscription every(double interval, Callback callback) {
        return Subscription(startRepeating(interval, std::move(callback)));
    }
    /// The callback gets the frame's duration in seconds.
    Subscription everyFrame(std::function<void(double)> callback) {
        return Subscription(startPerFrame(std::move(callback)));
    }

    /// The same three for an owner that ends its timers by destroying the scheduler.
    std::weak_ptr<Registration> startOnce(double delay, Callback callback);
    std::weak_ptr<Registration> startRepeating(double interval, Callback callback);
    std::weak_ptr<Registration> startPerFrame(std::function<void(double)> callback);

    /// Runs what falls due within `seconds`, in the order the timers were started.
    void advance(double seconds);
    void clear();

    /// How long the loop may sleep; nothing when no timer runs.
    std::optional<double> timeToNextTimer() const;

private:
    struct Timer;

    std::weak_ptr<Registration> start(double interval, bool repeats, std::function<void(double)> callback);

    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
