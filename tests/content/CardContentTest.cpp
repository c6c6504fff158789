/*
 * Checks the card, monster, skill and growth tables against each other and against fixed ranges.
 * The tests walk whole tables and require every row that an entry refers to, with the entry's key
 * traced into each failure. Cards and monsters keep their skills in the same slots, so both go
 * through expectSkills().
 */
#include <set>

#include "content/ContentTest.h"
#include "db/BattleTables.h"
#include "db/CardTables.h"
#include "db/GrowthTables.h"
#include "db/RecruitTables.h"

namespace {

using CardContent = ContentTest;

// The top of the quality range, where a card evolves no further.
constexpr int kGodQuality = 6;

/// Slots 1 to 3 are blow, chase and stratagem, and only a stratagem may take time in the strategy phase.
template <std::size_t N>
void expectSkills(const db::Numbers<N>& ids, const db::Numbers<N>& levels) {
    // Slots are counted from 0 here, so the third one is 2.
    constexpr std::size_t kStratagemSlot = 2;
    // Only the first slot must be filled; an empty later slot gives no skill and passes the check
    // below.
    EXPECT_NE(ids[0], 0);
    for (std::size_t slot = 0; slot < N; ++slot) {
        const db::SkillDef* skill = ids[slot] ? db::skillDef.require(db::skillKey(ids[slot], levels[slot])) : nullptr;
        const db::EffectDef* effect = skill ? db::effectDef.require(skill->effectid) : nullptr;
        // The rule holds both ways: a stratagem's effect must take time, and an effect in another
        // slot must not.
        EXPECT_TRUE(!effect || (effect->plottime > 0) == (slot == kStratagemSlot)) << "slot " << slot;
    }
}

TEST_F(CardContent, EveryCardFitsTheScreensThatShowIt) {
    std::set<int> bookSlots;
    for (const auto& card : db::cardDef) {
        TRACE_ROW(card);
        db::cardDetailDef.require(card.id);
        // A group is named by the id of a card, so the group id needs a card row of its own.
        db::cardDef.require(card.groupid);
        EXPECT_EQ(card.icon, card.id);
        EXPECT_THAT(card.bookIndex, Between(1, 200));
        // insert() reports false for a number already in the set, which catches two cards sharing
        // a place in the book.
        EXPECT_TRUE(bookSlots.insert(card.bookIndex).second);
        EXPECT_THAT(card.dialog.size(), Between(1u, 216u));
        EXPECT_THAT((std::array{card.grade, card.quality}), testing::Each(Between(1, 6)));
        EXPECT_THAT((std::array{card.career, card.star}), testing::Each(Between(1, 5)));
        expectSkills(card.skillid, card.skilllv);
    }
}

TEST_F(CardContent, EveryCardCanGrow) {
    for (const auto& card : db::cardDef) {
        TRACE_ROW(card);
        db::cardlvlDef.require(card.lvMax);
        requireEach(db::cardStrenDef, {card.wuliLvLimit, card.zhiliLvLimit, card.fangyuLvLimit});
        // Required directly and not through requireEach(), so a 0 here is not skipped as none.
        for (const int material : card.activeID) db::cardDef.require(material);
        EXPECT_THAT(card.activeAddAttrID, testing::Each(Between(1, 10)));
        requireEach(db::cardDef, {card.showId});
        if (card.quality == kGodQuality) {
            EXPECT_EQ(card.evolveCardId, 0);
        } else if (const db::CardDef* next = db::cardDef.require(card.evolveCardId)) {
            // The cost row follows from the quality the card has before it evolves: quality 3 uses
            // row 28.
            EXPECT_EQ(card.evolveUpgradeCostID, 25 + card.quality);
            // Evolving leads to a card of the same group, which may not have less hp.
            EXPECT_EQ(next->groupid, card.groupid);
            EXPECT_GE(next->hp, card.hp);
        }
    }
}

TEST_F(CardContent, LevelsAndStuntsAreComplete) {
    expectKeys(db::cardlvlDef, 1, 135);
    expectKeys(db::cardStrenDef, 0, 100);
    expectKeys(db::cardEvolveLevelDef, 1, 11);
    expectKeys(db::stuntDef, 1, 42);
    expectKeys(db::stuntNumDef, 0, 5);
    // The evolve screen marks these levels, and the local server's upgrades follow them.
    EXPECT_THAT(db::evolveUpgradeLevels(), testing::ElementsAre(5, 8, 10));
    int previous = 0;
    for (const auto& level : db::cardlvlDef) {
        // Experience may stay level or rise from row to row, except at the last level, 135, where
        // 0 is required.
        EXPECT_TRUE(level.id == 135 ? level.maxExp == 0 : level.maxExp >= previous) << level.id;
        previous = level.maxExp;
    }
}

TEST_F(CardContent, PoolsNameRealCards) {
    expectKeys(db::cardAwardDef, 1, 222);
    expectKeys(db::cardSpAwardDef, 1, 112);
    for (const auto& entry : db::cardAwardDef) db::cardDef.require(entry.id);
    for (const auto& entry : db::cardSpAwardDef) db::cardDef.require(entry.id);
}

TEST_F(CardContent, MonstersAndSkillsCanBeReplayed) {
    for (const auto& monster : db::monDef) {
        TRACE_ROW(monster);
        EXPECT_GT(monster.hp, 0);
        EXPECT_THAT((std::array{monster.grade, monster.quality}), testing::Each(Between(1, 6)));
        EXPECT_THAT(monster.career, Between(1, 5));
        expectSkills(monster.skill, monster.skilllv);
    }
    for (const auto& skill : db::skillDef) {
        // expectSkills() finds a skill by the key made of its id and level, so the row's own id
        // must be that same key.
        EXPECT_EQ(skill.id, db::skillKey(skill.skillid, skill.lv));
        db::effectDef.require(skill.effectid);
    }
}

}  // namespace
