#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Subscription.h"

namespace engine {

using Callback = std::function<void()>;

/// How often work that is driven by the frames is sampled. What a player does and what plays out for them (touches,
/// scrolls, transitions, counts, battles) is sampled every frame. An ambient loop, one that nobody started and that
/// goes on by itself (a bob, a twinkle, drifting petals), is sampled at most every `kAmbientInterval`: it keeps its
/// timing, since it is given all the time that has passed, and only its samples are fewer.
enum class Pace { EveryFrame, Ambient };
inline constexpr double kAmbientInterval = 1.0 / 30;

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
    /// The callback gets the time since its last call, in seconds. At the ambient pace it is called only on the
    /// frames that sample ambient loops.
    Subscription everyFrame(std::function<void(double)> callback, Pace pace = Pace::EveryFrame) {
        return Subscription(startPerFrame(std::move(callback), pace));
    }

    /// The same three for an owner that ends its timers by destroying the scheduler.
    std::weak_ptr<Registration> startOnce(double delay, Callback callback);
    std::weak_ptr<Registration> startRepeating(double interval, Callback callback);
    std::weak_ptr<Registration> startPerFrame(std::function<void(double)> callback, Pace pace = Pace::EveryFrame);

    /// Marks the start of a frame in which several schedulers run: only the timers there now take part in the next
    /// `advance`, so that one started by another scheduler's callback in the same frame first runs in the next.
    void beginFrame();
    /// Runs what falls due within `seconds`, in the order the timers were started. `samplesAmbient` tells whether
    /// this frame is one on which ambient work is sampled.
    void advance(double seconds, bool samplesAmbient = true);
    void clear();

    /// How long the loop may sleep, given how long it is to the next frame that samples ambient work; nothing when no
    /// timer runs.
    std::optional<double> timeToNextTimer(double untilAmbientFrame = 0) const;
    /// Whether a timer runs, however long it waits.
    bool hasTimers() const;

private:
    struct Timer;

    std::weak_ptr<Registration> start(double interval, bool repeats, std::function<void(double)> callback,
                                      Pace pace = Pace::EveryFrame);

    std::vector<std::shared_ptr<Timer>> timers_;
    /// Since `beginFrame`, how many of the timers take part in the frame.
    std::optional<size_t> dueCount_;
};

}  // namespace engine
