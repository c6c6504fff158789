/*
 * Pins whole-number percentages: percentOf rounds down even below zero (-1 of 3 gives -34) and
 * returns 0 for a whole of 0, while barPercent keeps within 0 to 100.
 */
#include "app/data/Percent.h"

#include <gtest/gtest.h>

namespace game {

TEST(PercentTest, FloorsExactlyAndSurvivesAnEmptyWhole) {
    EXPECT_EQ(percentOf(29, 100), 29);
    EXPECT_EQ(percentOf(2, 3), 66);
    EXPECT_EQ(percentOf(-1, 3), -34);
    EXPECT_EQ(percentOf(2'000'000'000, 1'000'000'000), 200);
    EXPECT_EQ(percentOf(5, 0), 0);
    EXPECT_EQ(barPercent(7, 2), 100);
    EXPECT_EQ(barPercent(-7, 2), 0);
}

}  // namespace game
