/*
 * Checks single frames of a number that counts up inside its text, and of a bar that fills toward
 * a target.
 */
#include "app/data/battle/CountUp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(CountUp, KeepsTheFormOfItsText) {
    EXPECT_EQ(countedText("+0", 900, kFrame), "+5");
    EXPECT_EQ(countedText("+3", 10, kFrame), "+4");
    // A full step of 5 would pass the target, so the count stops at 900.
    EXPECT_EQ(countedText("+898", 900, kFrame), "+900");
    EXPECT_EQ(countedText("+(7%)", 50, kFrame), "+(8%)");
    EXPECT_EQ(countedText("42%", 42, kFrame), "42%");
    EXPECT_EQ(countedText("+0", 0, kFrame), "+0");
    // Without a plus sign the text stays as it is.
    EXPECT_EQ(countedText("12", 900, kFrame), "12");
}

TEST(CountUp, ABarStopsShortOfItsTarget) {
    double percent = 0;
    for (int frame = 0; frame < 120; ++frame) percent = countedPercent(percent, 40.5, kFrame);
    EXPECT_EQ(percent, 40);
}

}  // namespace
}  // namespace game
