/*
 * Checks the tables that hand out rewards, which are gifts, tasks, the seven days and the monthly
 * sign-in: that what they give exists and that the sections and cards they ask for do too. Every
 * gift table goes through expectGifts(), which checks the keys and then passes each reward to
 * expectValid().
 */
#include <set>

#include "content/ContentTest.h"
#include "db/BattleTables.h"
#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/EquipmentTables.h"
#include "db/GiftTables.h"
#include "db/TaskTables.h"

namespace {

class RewardContent : public ContentTest {
protected:
    template <class R>
    static void expectGifts(const db::Table<R>& table, int count) {
        // Traces nest, so a failure names the table as well as the row.
        SCOPED_TRACE(table.name());
        expectKeys(table, 1, count);
        for (const R& gift : table) {
            TRACE_ROW(gift);
            for (const db::Reward& reward : gift.rewards) expectValid(reward);
        }
    }
};

TEST_F(RewardContent, GiftsHoldRealRewards) {
    expectGifts(db::levelupRewardDef, 20);
    expectGifts(db::bossKillRewardDef, 12);
    expectGifts(db::CardAwardTimeRewardDef, 14);
    expectGifts(db::fundRewardDef, 7);
    expectGifts(db::fundWorldRewardDef, 12);
    // The table's own count is passed, so this asks only that the keys run from 1 without a gap
    // and fixes no number of tasks.
    expectGifts(db::regTaskDef, db::regTaskDef.count());
    for (const auto& gift : db::bossKillRewardDef) db::sectionDef.require(gift.sectionid);
    for (const auto& goods : db::regTaskShopDef) expectValid(goods.reward());
}

TEST_F(RewardContent, TasksCanBeFinished) {
    for (const auto& task : db::taskDef) {
        TRACE_ROW(task);
        requireEach(db::taskDef, {task.preid});
        requireEach(db::cardDef, {task.cardid});
        requireEach(db::armDef, {task.armid});
        requireEach(db::moneyDesc, task.moneytype);
        // Only these two kinds of jump take gotomap as a section.
        if (task.goto_ == 4 || task.goto_ == 5) db::sectionDef.require(task.gotomap);
        // What follows is for KILLBOSS tasks alone, so a check meant for every task must stand
        // above this line.
        if (task.conditioncdt != db::TaskCondition::KILLBOSS) continue;
        const db::SectionDef* section = db::sectionDef.require(task.conditionval[0]);
        // The first value is the section and the second its boss; a mismatch would ask for a boss
        // that is not there.
        EXPECT_TRUE(section && section->bossid == task.conditionval[1]);
    }
}

TEST_F(RewardContent, EveryTabOfTheSevenDaysHasTasks) {
    std::set<std::pair<int, int>> pages;
    for (const auto& task : db::regTaskDef) {
        pages.emplace(task.giftType, task.day);
        // For this kind needNum is a section id and not an amount.
        if (task.type == db::RegTaskKind::LEVEL) db::sectionDef.require(task.needNum);
    }
    // The set keeps each pair once, so 21 pairs are needed, 3 gift types on each of 7 days; a tab
    // without tasks leaves it short.
    EXPECT_EQ(pages.size(), 3u * 7u);
}

TEST_F(RewardContent, SignInMonthsAreEmptyOnlyAtTheirEnd) {
    expectKeys(db::signinDef, 1, db::signinKey(12, db::kSigninSlotsPerMonth));
    bool ended = false;
    for (const auto& slot : db::signinDef) {
        TRACE_ROW(slot);
        // Days are numbered on through the whole year, so the remainder is 1 at the first slot of
        // each month.
        const bool opensMonth = slot.day % db::kSigninSlotsPerMonth == 1;
        // After an empty slot the rest of the month must be empty too. The first slot is exempt,
        // because the state it finds is that of the month before.
        EXPECT_TRUE(opensMonth || !ended || slot.empty());
        // Set only after the check, which needs the state of the previous slot.
        ended = slot.empty();
        requireEach(db::moneyDesc, {slot.itemType});
        requireEach(db::cardDef, {slot.cardid});
        requireEach(db::armDef, {slot.armid});
    }
}

}  // namespace
