/*
 * Checks the tables behind levels, shop, equipment, exploration, manor and arena: that their keys
 * are complete and that the goods, costs and cards they name exist. Key ranges go through
 * expectKeys(), while references go through require() or through requireEach(), which passes over
 * 0 as none.
 */
#include <set>
#include <utility>

#include "content/ContentTest.h"
#include "db/ArenaTables.h"
#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/EquipmentTables.h"
#include "db/ExploreTables.h"
#include "db/ManorTables.h"

namespace {

using EconomyContent = ContentTest;

TEST_F(EconomyContent, ConstantsLevelsAndGoodsAreComplete) {
    expectKeys(db::commDictDef, 1, 69);
    expectKeys(db::rolelvlDef, 1, 100);
    expectKeys(db::vipDef, 1, 12);
    expectKeys(db::shopDef, 1, 16);
    for (const auto& level : db::rolelvlDef) EXPECT_GT(level.maxExp, 0) << level.lv;
    for (const auto& goods : db::shopDef) requireEach(db::moneyDesc, {goods.type});
    int charge = 0;
    // exchange() hands back the previous charge and stores this one, so each level must cost
    // strictly more than the one before, and the first more than 0.
    for (const auto& vip : db::vipDef) EXPECT_LT(std::exchange(charge, vip.needMoney), vip.needMoney);
    // Five rewards are stored as runs of three constants for kind, id and amount: rows 22 to 24,
    // then 25 to 27, up to 34 to 36.
    for (int row = 22; row <= 34; row += 3) {
        expectValid({static_cast<db::RewardKind>(db::constant(row)), db::constant(row + 1), db::constant(row + 2)});
    }
}

TEST_F(EconomyContent, ArmsAndExplorationNameRealThings) {
    for (const auto& arm : db::armDef) {
        TRACE_ROW(arm);
        EXPECT_THAT(arm.armType, Between(0, 3));
        EXPECT_THAT(arm.star, Between(1, 4));
        EXPECT_THAT((std::array{arm.color, arm.quality}), testing::Each(Between(1, 5)));
        EXPECT_THAT(arm.bonuses(), testing::Each(testing::Ge(0)));
        requireEach(db::moneyDesc, arm.fuseType);
    }
    for (const auto& stuff : db::stuffDef) db::moneyDesc.require(stuff.id);
    for (const auto& venture : db::riskcltDef) requireEach(db::moneyDesc, venture.award);
    for (const auto& event : db::seekEventDef) {
        requireEach(db::moneyDesc, {event.moneyType});
        requireEach(db::sectionDef, event.bossSection);
        // The same ids must be found in two tables, since every boss section named here also needs
        // a dialog row.
        requireEach(db::seekDialogDef, event.bossSection);
    }
}

TEST_F(EconomyContent, TheManorHasEveryLevelAndRealCosts) {
    expectKeys(db::buildingDef, 1, 40);
    for (const auto& building : db::buildingDef) {
        // Each type has a block of ten ids, so level 3 of type 2 is 13, and the 40 rows make four
        // types.
        EXPECT_EQ(building.id, (building.type - 1) * 10 + building.level);
        requireEach(db::moneyDesc, building.costId);
    }
    for (const auto& product : db::buildingForgeDef) {
        // By the numbering above, 11 to 20 are the ten levels of type 2.
        EXPECT_THAT(product.buildingid, Between(11, 20));
        requireEach(db::moneyDesc, {product.attrId, product.costId[0], product.costId[1]});
    }
    for (int formation = 1; formation <= 5; ++formation) {
        // Levels start at 0 here, so the five formations need 55 rows.
        for (int level = 0; level <= 10; ++level) db::buildingLineupDef.require(db::lineUpKey(formation, level));
    }
}

TEST_F(EconomyContent, TheArenaSellsRealGoodsAndFieldsLegalTeams) {
    // The top list has as many rows as there are robots, keyed from 1; adding a robot means adding
    // a row.
    expectKeys(db::JjcTopDef, 1, db::JjcRobotDef.count());
    for (const auto& goods : db::JjcShopDef) {
        TRACE_ROW(goods);
        // Three of the four must be 0, so each offer sells exactly one thing.
        EXPECT_THAT((std::array{goods.tili, goods.moneyType, goods.cardID, goods.armID}),
                    testing::Contains(0).Times(3));
        db::JjcLvlDef.require(goods.lvLimit);
        requireEach(db::moneyDesc, {goods.moneyType});
        requireEach(db::cardDef, {goods.cardID});
        requireEach(db::armDef, {goods.armID});
    }
    for (const auto& robot : db::JjcRobotDef) {
        db::JjcLvlDef.require(robot.jjcLv);
        std::set<int> groups;
        for (const int id : robot.cardId) {
            if (const db::CardDef* card = db::cardDef.require(id)) groups.insert(card->groupid);
        }
        // The set keeps each group once, so the sizes agree only if no two cards of a team share a
        // group. A missing card also leaves the set short.
        EXPECT_EQ(groups.size(), robot.cardId.size()) << robot.id;
    }
}

}  // namespace
