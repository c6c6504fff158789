/*
 * Tests formatting, number parsing and UTF-8 handling at their edges.
 */
#include "engine/base/Text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Text, PlaceholdersTakeAnyValueAndNeverReadPastThem) {
    EXPECT_EQ(formatText("%02d:%d 第%s章", 7, 2.9, "三"), "07:2 第三章");
    EXPECT_EQ(formatText("%s%% %sm %.1f", 50, 1.5, 2), "50% 1.5m 2.0");
    // The one argument fills %d, and its own %s is not expanded; placeholders without a value stay
    // as written.
    EXPECT_EQ(formatText("%d %s %n %", "%s"), "%s %s %n %");
    EXPECT_EQ(formatText("%03d %d", -5, int64_t{1} << 40), "-05 1099511627776");
}

TEST(Text, Durations) {
    // Hours do not wrap at 24.
    EXPECT_EQ(formatDuration(36 * 3600 + 61), "36:01:01");
    EXPECT_EQ(formatDuration(-4), "00:00:00");
}

TEST(Text, NumbersMustFillTheText) {
    EXPECT_EQ(parseNumber("0.55"), 0.55);
    for (const char* text : {"", "1x", "nan"}) EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

TEST(Text, BrokenUtf8IsReplacedAndCutsFallBetweenCharacters) {
    // The two bytes of the cut-off character become one replacement.
    EXPECT_EQ(decodeUtf8("a\xff桃\xe6\xa1"), U"a\ufffd桃\ufffd");
    // 桃 takes bytes 1 to 3, so a cut at 3 moves back to 1, while 4 is already a boundary.
    EXPECT_EQ(characterBoundary("a桃花", 3), 1u);
    EXPECT_EQ(characterBoundary("a桃花", 4), 4u);
}

}  // namespace
}  // namespace engine
