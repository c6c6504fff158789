/*
 * Checks that SecondTicker runs its callback at the first step after start(), then as the clock
 * passes each whole second, and once more after tickSoon(), until stop() ends it.
 */
#include "app/shell/widgets/SecondTicker.h"

#include <cmath>

#include "support/play/PlayTest.h"

namespace game {
namespace {

using SecondTickerTest = PlayTest;

TEST_F(SecondTickerTest, TicksAtEachTurnOfTheClocksSecondAndOnceMoreWhenAsked) {
    play("start veteran");
    // A tick can come only at a frame, so it may be up to one frame late, plus 2 ms of slack, but
    // never early.
    constexpr double kLate = playtest::Harness::kFrame + 0.002;
    const auto clockNow = [this] { return harness.clock().now(); };
    while (std::fmod(clockNow(), 1) < 0.3 || std::fmod(clockNow(), 1) > 0.5) harness.step();
    // Starting well inside a second makes the count certain: from 10.4, a wait of 3 ends at 13.4
    // and gives the first tick and those at 11, 12 and 13.
    const double start = clockNow();

    SecondTicker ticker;
    std::vector<double> ticks;
    ticker.start(harness.scene(), [&] { ticks.push_back(clockNow()); });
    harness.wait(3);
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_NEAR(ticks[0], start + playtest::Harness::kFrame, 1e-6);
    for (size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i], std::floor(start) + static_cast<double>(i), kLate);
        EXPECT_GE(ticks[i], std::floor(start) + static_cast<double>(i));
    }

    ticker.tickSoon();
    harness.step();
    EXPECT_EQ(ticks.size(), 5u);
    // The extra tick must not shift the beat: the next one still falls on the fourth whole second.
    harness.wait(1);
    ASSERT_EQ(ticks.size(), 6u);
    EXPECT_NEAR(ticks.back(), std::floor(start) + 4, kLate);

    ticker.stop();
    harness.wait(2);
    EXPECT_EQ(ticks.size(), 6u);
}

}  // namespace
}  // namespace game
