/*
 * Checks that the counts of live listeners and timers rise with each subscription and return to
 * where they began once the owners are gone.
 */
#include <gmock/gmock.h>

#include "engine/base/EventSource.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Scheduler.h"

namespace engine {
namespace {

TEST(LiveCount, FollowsListenersAndTimersUntilTheirOwnersLetGo) {
    // Later counts are compared with this one, so whatever is already alive does not matter.
    const LiveCounts start = LiveCounts::now();
    {
        EventSource source;
        const Subscription listening = source.addEventListener(Event<>{"tick"}, [] {});
        Scheduler scheduler;
        const Subscription once = scheduler.after(1, [] {});
        const Subscription repeating = scheduler.every(1, [] {});
        EXPECT_EQ(LiveCounts::now().listeners, start.listeners + 1);
        EXPECT_EQ(LiveCounts::now().timers, start.timers + 2);
        // A timer that has fired once is let go at the next frame.
        scheduler.advance(1);
        scheduler.advance(0.1);
        // The repeating timer remains; the other is no longer counted although its handle is still
        // held.
        EXPECT_EQ(LiveCounts::now().timers, start.timers + 1);
    }
    EXPECT_EQ(LiveCounts::now(), start);
}

}  // namespace
}  // namespace engine
