/*
 * Checks the manor model's yields, prices and refusals against fixed numbers. Server answers go in
 * through answer() and the player's resources through setBaseInfo(), and the manor weighs both
 * when a test asks it for a price or a refusal. Several tests push a second answer to move a
 * single threshold and ask again.
 */
#include "app/data/manor/Manor.h"

#include "app/data/login/MainPlayer.h"
#include "proto/manor.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using enum Manor::Type;

class ManorTest : public LoggedInTest {
protected:
    void answer(const std::string& info) { push(MSG_TYPE::MANOR_RSP, "Succ: 0 info { " + info + " }"); }

    Manor manor{session.net(), player().record(), session};
};

TEST(ManorYields, AreRoundedDownInTheOrderThatTheServerUses) {
    EXPECT_EQ(Manor::levyYield(1, 0), 6120);
    EXPECT_EQ(Manor::levyYield(2, 0), 6480);
    // 6120 plus a fifth is 7344; the expected 7343 pins the step at which fractions are dropped.
    EXPECT_EQ(Manor::levyYield(1, 20), 7343);
    EXPECT_EQ(Manor::crystalYield(1, 15), 2621);
}

TEST_F(ManorTest, SkippingCostsADiamondForEveryStartedHalfMinute) {
    for (const auto& [left, price] : {std::pair{1, 1}, {30, 1}, {31, 2}, {3600, 120}}) {
        answer(fmt::format("buildings {{ Buildingid: 1 LevelupTime: {} }}", now() + 1000 + left));
        // The step is worked out from the remaining time itself, so exactly the wanted seconds are
        // left: 30 cost 1 diamond, 31 begin a second half minute and cost 2.
        clock.advance(static_cast<double>(manor.getBuildingInfo(CASTLE).restOfTime - left));
        EXPECT_EQ(manor.getCutCDCost(CASTLE), price) << left;
    }
}

TEST_F(ManorTest, AnUpgradeIsRefusedForMaterialsThenTheCastleThenThePlayer) {
    answer("buildings { Buildingid: 1 } buildings { Buildingid: 31 }");
    setBaseInfo("Lvl: 1 Gold: 999999 Wood: 0");
    EXPECT_EQ(manor.upgradeRefusal(STOPE), "木材不足");
    setBaseInfo("Lvl: 1 Gold: 999999 Wood: 99");
    EXPECT_EQ(manor.upgradeRefusal(STOPE), "需要主城達到2級");
    // Building id 2 in place of 1 meets the demand for a level 2 castle, so the player's level
    // becomes the next reason.
    answer("buildings { Buildingid: 2 } buildings { Buildingid: 31 }");
    EXPECT_EQ(manor.upgradeRefusal(STOPE), "需要主公達到10級");
}

TEST_F(ManorTest, ALevyIsFreeUntilTheDayIsUsedUpAndThenTooDearWithoutTheDiamonds) {
    answer("buildings { Buildingid: 1 } buildings { Buildingid: 31 } MoneyFreeCount: 7 MoneyRMBCount: 2");
    EXPECT_TRUE(manor.isGatherFree(CASTLE));
    answer("buildings { Buildingid: 1 } buildings { Buildingid: 31 } MoneyFreeCount: 8 MoneyRMBCount: 2");
    EXPECT_FALSE(manor.isGatherFree(CASTLE));
    EXPECT_EQ(manor.paidGatherPrice(CASTLE), 6);
    // The price is 6, so 5 diamonds are refused and exactly 6 are enough.
    for (const auto& [diamonds, refused] : {std::pair{5, true}, {6, false}, {7, false}}) {
        setBaseInfo(fmt::format("RMB: {}", diamonds));
        EXPECT_EQ(manor.paidGatherRefusal(CASTLE).has_value(), refused) << diamonds;
    }
    EXPECT_EQ(manor.paidGatherRefusal(CASTLE), std::nullopt);
    setBaseInfo("RMB: 0");
    EXPECT_EQ(manor.paidGatherRefusal(CASTLE), "鑽石不足");
}

TEST_F(ManorTest, UnknownIdsAreSkippedAndAFailureChangesNothing) {
    answer("buildings { Buildingid: 999 } buildings { Buildingid: 23 } LineupLevels: 3 ForgeId: 999");
    push(MSG_TYPE::MANOR_RSP, "Succ: -1");
    EXPECT_EQ(manor.getForgeId(), 0);
    // LineupLevels: 3 came in the same answer as the unknown ids and outlives the failed one, so
    // neither spoils the rest.
    EXPECT_TRUE(manor.isLineUpLvLimit(1));
    EXPECT_FALSE(manor.isLineUpLvLimit(5));
    manor.collectGold();
    EXPECT_THAT(sent(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
