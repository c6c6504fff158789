#include <gmock/gmock.h>

#include "tour/Tour.h"

namespace engine {

void PrintTo(const LiveCounts& counts, std::ostream* out) {
    *out << counts.nodes << " nodes, " << counts.listeners << " listeners, " << counts.timers << " timers";
}

namespace {

// The bench does 200 rounds; a few show a leak just as well.
TEST(ScreenChanges, LeaveAsManyNodesListenersAndTimersAsTheyFound) {
    bench::Tour tour;
    tour.round();
    const LiveCounts before = LiveCounts::now();
    for (int i = 0; i < 3; ++i) tour.round();
    EXPECT_EQ(LiveCounts::now(), before);
}

TEST(ScreenChanges, EveryScreenOfTheTourOpens) {
    bench::Tour tour;
    for (const bench::Screen& screen : bench::everyScreen()) {
        SCOPED_TRACE(screen.name);
        EXPECT_NO_THROW(tour.visit(screen, 1));
    }
}

}  // namespace
}  // namespace engine
