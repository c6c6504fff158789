/*
 * Checks the names, camps and cards that a new player starts from, and that the steps of the story
 * follow one another and refer to rows of the card table.
 */
#include <algorithm>

#include "content/ContentTest.h"
#include "db/CardTables.h"
#include "db/StoryTables.h"

namespace {

using StoryContent = ContentTest;

int countPlaceholders(const std::string& line) {
    int count = 0;
    for (auto at = line.find("%s"); at != std::string::npos; at = line.find("%s", at + 1)) ++count;
    return count;
}

TEST_F(StoryContent, ANewPlayerFindsANameAndHerCards) {
    // The size is in bytes: 24 of them hold eight Chinese characters of three bytes.
    EXPECT_TRUE(std::ranges::any_of(db::namesDef, [](const auto& row) { return row.name.size() <= 24; }));
    expectKeys(db::birthDef, 1, 4);
    for (const auto& camp : db::birthDef) db::cardDef.require(camp.cardid);
    requireEach(db::cardDef, {11, 10000, 20001, 20002, 20003, 20004, 20005});
}

TEST_F(StoryContent, StepsHaveNoGapsAndNameRealSpeakers) {
    constexpr int kLastCardCode = 1000;
    for (const auto& step : db::storyDef) {
        TRACE_ROW(step);
        // A number ending in 01 starts a run; others need their predecessor, as 305 needs 304.
        if (step.sn % 100 != 1) db::storyDef.require(step.sn - 1);
        EXPECT_EQ(countPlaceholders(step.dialog), step.placeholder);
        if (step.left > 0) db::cardDef.require(step.left);
        // Only the right side may hold a code above the limit, which is not looked up as a card.
        if (step.right > 0 && step.right <= kLastCardCode) db::cardDef.require(step.right);
    }
}

}  // namespace
