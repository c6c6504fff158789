#include <gmock/gmock.h>

#include <algorithm>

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

// A battle plays at every frame by itself, so its settling runs to the cap; exploration, still, settles at once.
TEST(ScreenChanges, AtRestAScreenSettlesUntilNothingRunsAtEveryFrameUpToACap) {
    bench::Tour tour;
    const std::vector<bench::Screen> screens = bench::everyScreen();
    const auto screen = [&](bool playsByItself) {
        return *std::ranges::find_if(screens, [&](const bench::Screen& screen) {
            return playsByItself ? screen.playsByItself : screen.name == "ExploreScene";
        });
    };
    tour.visit(screen(false), 0);
    const bench::Rest still = tour.rest(0.5, 0.5);
    EXPECT_EQ(still.settled, 0.5);
    EXPECT_FALSE(still.settleCapped);
    EXPECT_FALSE(still.everyFrame);
    tour.visit(screen(true), 0);
    // A cap of its own keeps the test short.
    constexpr double kCap = 1.5;
    const bench::Rest battle = tour.rest(0.5, 0.5, kCap);
    EXPECT_GE(battle.settled, kCap);
    EXPECT_TRUE(battle.settleCapped);
    EXPECT_TRUE(battle.everyFrame);
}

}  // namespace
}  // namespace engine
