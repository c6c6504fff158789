/*
 * Tests how a card derives its figures: hit points and wounds, cure costs, the arms it wears, its
 * stunts, and what keeps it from evolving. The fixture writes a record as message text, has the
 * logged-in player's card manager build a card from it, and the test then questions that card.
 * Some answers also depend on the player, whose data setBaseInfo changes in the middle of a test.
 */
#include "app/data/cards/CardManager.h"
#include "app/data/cards/CardOwner.h"
#include "app/data/login/MainPlayer.h"
#include "config/Message.h"
#include "db/BattleTables.h"
#include "db/EconomyTables.h"
#include "engine/base/Text.h"
#include "proto/common.pb.h"
#include "support/net/LoggedInTest.h"

namespace game {

using namespace engine;

namespace {

using testing::ElementsAre;

class CardTest : public LoggedInTest {
protected:
    CardPtr build(const std::string& fields) {
        return player().getCardManager().buildCard(messageOf<cs::CardRecord>(fields));
    }

    template <class Test>
    static int idOfKind(Test test) {
        // The result is dereferenced unchecked, so the condition passed in must match at least one
        // row of the table.
        return std::ranges::find_if(db::cardDef, test)->id;
    }
};

TEST(MonsterCardTest, GrowsWithItsLevelAndIsWoundedByQuarters) {
    db::MonDef row;
    row.hp = 143;
    row.hpXiu = 224;
    // The figures fit a growth of hpXiu hundredths for each level gained: 143 + 224 * 9 / 100 =
    // 163.16, cut to 163.
    EXPECT_EQ(MonsterCard(row, 1).getMaxHp(), 143);
    EXPECT_EQ(MonsterCard(row, 10).getMaxHp(), 163);

    row.hp = 100;
    MonsterCard monster(row, 1);
    using enum HpState;
    // With a maximum of 100 each bound belongs to the better state: 50 is still NORMAL and 25
    // still QINGSHANG. The -5 has to stay last, because the check after the loop reads what it
    // left behind, a stored 0.
    for (const auto& [hp, state] :
         {std::pair(50, NORMAL), {49, QINGSHANG}, {25, QINGSHANG}, {24, ZHONGSHANG}, {-5, DEAD}}) {
        monster.setHp(hp);
        EXPECT_EQ(nameOf(monster.getState()), nameOf(state)) << hp;
        EXPECT_EQ(monster.isPoYi(), state != NORMAL);
    }
    EXPECT_EQ(monster.getHp(), 0);
}

TEST_F(CardTest, ACureCostsByLevelStarsAndWound) {
    const int kind = idOfKind([](const db::CardDef& row) { return row.star == 3; });
    const CardPtr card = build(fmt::format("ID: {} Lvl: 10 Hp: 50 MaxHp: 100", kind));
    EXPECT_NEAR(card->getCureCostSec(), 18.368, 1e-9);
    EXPECT_EQ(card->getCureCostGold(), 250);
    // The card was built before this change, yet its cost falls from 18.368 to 8: the player's
    // present data counts when the cost is asked for.
    setBaseInfo("Lvl: 1 VipLvl: 3");
    EXPECT_EQ(card->getCureCostSec(), 8);

    // An unhurt card and one whose record gives no hit points both come out at 8 and 70, not at
    // zero.
    for (const char* fields : {"ID: 1 Lvl: 10 Hp: 9 MaxHp: 9", "ID: 1 Lvl: 10"}) {
        EXPECT_EQ(build(fields)->getCureCostSec(), 8);
        EXPECT_EQ(build(fields)->getCureCostGold(), 70);
    }
}

TEST_F(CardTest, ARecordReplacesAnotherArmAndKeepsUnlistedSlots) {
    const CardPtr card =
        build("ID: 1 Arms { Arm { ArmID: 100110 WID: 1 } } Arms { Idx: 2 Arm { ArmID: 150110 WID: 2 } }");
    // A copy, so that the last check can show that changing the card leaves the copy's arms alone.
    const PlayerCard before = *card;
    // Idx counts from 0 and is 0 when left out, while the arms are keyed from 1. So this record
    // replaces key 1, and the arm sent with Idx 2 stays at key 3. unEquipArm takes the index
    // counted from 0.
    card->changeCardData(messageOf<cs::CardRecord>("ID: 113 Arms { Arm { ArmID: 100310 WID: 3 } }"));
    EXPECT_EQ(card->getName(), db::cardDef.find(113)->name);
    EXPECT_EQ(card->getArm().at(1).getName(), db::armDef.find(100310)->name);
    EXPECT_EQ(card->getArm().at(3).getWid(), 2);
    card->unEquipArm(2);
    EXPECT_FALSE(card->getArm().contains(3));
    EXPECT_EQ(before.getArm().at(1).getId(), 100110);
}

TEST_F(CardTest, ReadsStuntsBreakthroughsAndAttributes) {
    const CardPtr card =
        build("ID: 1 Flag: 13 Zhancha: 4 Zhan: 5 Stren { ZhiliLvl: 6 } Ones { ID: 9 } Ones { ID: 3 Lock: 1 }");
    // Flag 13 is binary 1101: three bits are set but the number is 2, so this is not a plain count
    // of bits.
    EXPECT_EQ(card->getAssistFightNum(), 2);
    EXPECT_EQ(std::tuple(card->getSpy(), card->getZhansha(), card->getZhiliLv()), std::tuple(4, 5, 6));
    EXPECT_THAT(card->getStuntIdLists(), ElementsAre(9, 3));
    EXPECT_EQ(card->getIndexByStuntId(3), 1);
    EXPECT_EQ(card->getIndexByStuntId(4), -1);
    // Two stunts take the indexes 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(card->getAbilitysByIndex(2), std::nullopt);
    EXPECT_TRUE(card->isStuntLock(3));
    EXPECT_EQ(card->getStuntLockNum(), 1);
}

TEST_F(CardTest, AnUpgradeFallsDueAtThreeLevels) {
    // The level must match exactly: 5, 8 and 10 go with 0, 1 and 2 upgrades taken. Level 6 without
    // an upgrade is not due, although it lies past 5.
    const std::tuple<int, int, bool> cases[] = {{5, 0, true},  {8, 1, true},  {10, 2, true},
                                                {5, 1, false}, {6, 0, false}, {10, 3, false}};
    for (const auto& [level, upgrades, due] : cases) {
        EXPECT_EQ(build(fmt::format("ID: 1 EvolveLvl: {} EvolveUpgrade: {}", level, upgrades))->isEvolveOpen(), due);
    }
}

TEST_F(CardTest, EvolvingNamesTheFirstThingThatIsShort) {
    // The kind must demand breakthroughs, or the second obstacle below could not come up.
    const db::CardDef& row = *db::cardDef.find(
        idOfKind([](const db::CardDef& kind) { return kind.quality == 2 && kind.evolveMinBreakCount > 0; }));
    const auto obstacle = [&](int level, const char* fields) {
        return build(fmt::format("ID: {} Lvl: {} {}", row.id, level, fields))->checkEvolveConditionSatisfaction();
    };
    EXPECT_EQ(obstacle(1, ""), fmt::format("等級不足，需要達到{}", row.evolveMinLv));
    EXPECT_EQ(obstacle(row.evolveMinLv, ""), "突破次數不足");
    EXPECT_EQ(obstacle(row.evolveMinLv, "Flag: 7 EvolveLvl: 4"), std::nullopt);
    // At evolve level 5 with no upgrade taken an upgrade is due, and its material is asked for. At
    // level 4 the same empty purse was no obstacle.
    EXPECT_EQ(obstacle(row.evolveMinLv, "Flag: 7 EvolveLvl: 5"),
              formatText(MESSAGE_TIPS::MATERIAL_NOT_ENOUGH_ERR, db::moneyDesc.find(row.evolveUpgradeCostID)->name));
    setBaseInfo(fmt::format("Lvl: 1 CardEvolveItemB: {}", row.evolveUpgradeCostNum));
    EXPECT_EQ(obstacle(row.evolveMinLv, "Flag: 7 EvolveLvl: 5"), std::nullopt);
}

}  // namespace
}  // namespace game
