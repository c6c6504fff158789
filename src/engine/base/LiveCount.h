#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

/// Counts the objects of one kind that are alive, so that a leak shows as a number that keeps growing.
/// It costs an increment in the constructor and a decrement in the destructor, and is always on.
template <class Kind>
class LiveCount {
public:
    static size_t alive() { return count_.load(std::memory_order_relaxed); }

protected:
    LiveCount() { count_.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) { count_.fetch_add(1, std::memory_order_relaxed); }
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { count_.fetch_sub(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<size_t> count_ = 0;
};

/// The kinds counted, and how many of each are alive.
struct NodeKind {};
struct ListenerKind {};
struct TimerKind {};

struct LiveCounts {
    size_t nodes = 0;
    /// Listeners of events, touches and other signals, until their signal lets go of them.
    size_t listeners = 0;
    /// Timers of nodes and of the client, until their scheduler lets go of them.
    size_t timers = 0;

    static LiveCounts now() {
        return {LiveCount<NodeKind>::alive(), LiveCount<ListenerKind>::alive(), LiveCount<TimerKind>::alive()};
    }
    bool operator==(const LiveCounts&) const = default;
};

}  // namespace engine
