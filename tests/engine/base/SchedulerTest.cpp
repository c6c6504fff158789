/*
 * Drives the scheduler by hand, passing the seconds of each frame to advance, and checks a state
 * machine whose handler fires a further event.
 */
#include "engine/base/Scheduler.h"

#include <gmock/gmock.h>

#include "engine/base/StateMachine.h"

namespace engine {
namespace {

TEST(Scheduler, ARepeatingTimerKeepsItsBeatButFiresOnceAFrame) {
    Scheduler scheduler;
    int ticks = 0;
    const auto timer = scheduler.every(0.1, [&] { ++ticks; });
    // 600 frames of 1/60 second make 10 seconds, or 100 beats of 0.1.
    for (int frame = 0; frame < 600; ++frame) scheduler.advance(1.0 / 60);
    EXPECT_EQ(ticks, 100);
    // These 5 seconds span 50 beats but add a single tick, and the short frame after them does not
    // catch up.
    scheduler.advance(5);
    scheduler.advance(0.01);
    EXPECT_EQ(ticks, 101);
}

TEST(Scheduler, CallbacksMayReplaceTheirOwnTimerAndCancelOthers) {
    Scheduler scheduler;
    std::string fired;
    Subscription own, other;
    own = scheduler.after(1, [&] {
        // Assigning own drops the handle of the callback now running, which still uses its
        // captures afterwards. The new timer has no delay, yet waits for a later advance.
        own = scheduler.after(0, [&] { fired += "again "; });
        other.cancel();
        fired += "own ";
    });
    other = scheduler.after(1, [&] { fired += "other "; });
    scheduler.advance(1);
    EXPECT_EQ(fired, "own ");
    scheduler.advance(0);
    scheduler.advance(9);
    EXPECT_EQ(fired, "own again ");
    EXPECT_EQ(scheduler.timeToNextTimer(), std::nullopt);
}

TEST(StateMachine, RefusesEventsThatItsStateDoesNotAllowAndLetsHandlersFire) {
    // The state must be 1 before the handler runs, since b is allowed only from there.
    StateMachine<int, char> machine(0, {{'a', {0}, 1, [&] { machine.fire('b'); }}, {'b', {1}, 2, {}}});
    EXPECT_FALSE(machine.fire('b'));
    EXPECT_TRUE(machine.fire('a'));
    EXPECT_EQ(machine.state(), 2);
}

}  // namespace
}  // namespace engine
