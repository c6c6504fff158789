/*
 * Checks the client's own rules for growth against fixed figures: the preview of strengthening,
 * prices, whether the purse covers them, progress bars, and the choice of a card for a
 * breakthrough. Most of them are plain functions of numbers. The purse and breakthrough tests need
 * the logged-in player, whose data and cards are changed step by step, so the order of the lines
 * matters there.
 */
#include "app/data/growth/GrowthRules.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/PlayerRecord.h"
#include "support/net/LoggedInTest.h"

namespace game {
namespace {

using testing::FieldsAre;
using GrowthRules = LoggedInTest;

// Both bars are percentages of what the present level needs, rounded down, so the preview may pass
// 100. The figures fit a need of 30 at level 0: 20 / 30 gives 66, and with 15 more 35 / 30 gives
// 116.
TEST_F(GrowthRules, ThePreviewClimbsToTheCapAndMeasuresAgainstThePresentLevel) {
    // Level, gain, capped, bar, preview bar.
    EXPECT_THAT(previewStren({0, 20, 15}, std::array{5, 5, 5}), FieldsAre(1, 1, false, 66, 116));
    EXPECT_THAT(previewStren({0, 20, 15}, std::array{0, 0}), FieldsAre(0, 0, false, 66, 66));
    EXPECT_THAT(previewStren({0, 0, 15}, std::array{65}), FieldsAre(2, 2, false, 0, 216));
    // The climb stops at the cap, two levels up, however much is left over. A capped preview shows
    // the first bar as full.
    EXPECT_THAT(previewStren({13, 0, 15}, std::array{1100}), FieldsAre(15, 2, true, 100, 1000));
    EXPECT_THAT(previewStren({100, 0, 100}, std::array{500}), FieldsAre(100, 0, true, 100, 100));
}

TEST_F(GrowthRules, Prices) {
    EXPECT_EQ(trainingGold(75, 7, 0), 525);
    EXPECT_EQ(trainingGold(25, 7, 10), 157);
    // Fits price times level less a percentage, cut to a whole number: 175 less 10 % is 157.5 and
    // gives 157. Here exact arithmetic gives 29 but 28 is expected, so a rewrite in whole numbers
    // would change the result.
    EXPECT_EQ(trainingGold(25, 2, 42), 28);

    EXPECT_THAT(evolveTrainCost(3), FieldsAre(20000, 4500));
    EXPECT_THAT(evolveTrainCost(6), FieldsAre(0, 0));

    EXPECT_THAT(stuntPrice(3, 1), FieldsAre(4500, 30, 2));
    EXPECT_THAT(stuntPrice(7, 0), FieldsAre(2000, 20, 4));

    // There is a price from 2 to 5 and none on either side.
    EXPECT_EQ(nextCureSlotPrice(1), std::nullopt);
    EXPECT_EQ(nextCureSlotPrice(2), 100);
    EXPECT_EQ(nextCureSlotPrice(5), 400);
    EXPECT_EQ(nextCureSlotPrice(6), std::nullopt);
}

TEST_F(GrowthRules, AStuntIsLearntInCrystalWhileItsPriceLessThePartOfAUnitIsCovered) {
    setBaseInfo("Shuijing: 1500 RMB: 30 Gold: 999");
    // A reference to the live record, so it sees each later setBaseInfo. A price of 1500.5 is
    // covered by 1500, one of 1501 is not.
    const PlayerRecord& purse = player().record();
    // Price in crystal, in diamonds; crystal pays, diamonds pay.
    for (const auto& [pebble, diamond, inCrystal, inDiamonds] :
         {std::tuple(1500.0, 30.0, true, true), {1500.5, 30.5, true, true}, {1501.0, 31.0, false, false}}) {
        const StuntPrice price{pebble, diamond, 0};
        EXPECT_EQ(isPebbleEnough(purse, price), inCrystal) << pebble;
        EXPECT_EQ(isDiamondEnough(purse, price), inDiamonds) << diamond;
    }
    const CardList& bag = player().getCardManager().getPlayerCardList();
    // A stunt that costs nothing could not show the limit, so the card must have a first price
    // above zero. Stunt 1 of the call below is entry 0 of activeUse.
    const auto priced =
        std::ranges::find_if(bag, [](const CardPtr& card) { return card->getCardInfo().activeUse[0] > 0; });
    ASSERT_NE(priced, bag.end());
    const CardPtr& card = *priced;
    const int firstPrice = card->getCardInfo().activeUse[0];
    setBaseInfo(fmt::format("Gold: {}", firstPrice));
    EXPECT_TRUE(isGoldEnough(purse, *card, 1));
    setBaseInfo(fmt::format("Gold: {}", firstPrice - 1));
    EXPECT_FALSE(isGoldEnough(purse, *card, 1));
}

TEST_F(GrowthRules, EvolveBarsRoundDownAndTheCureBarUp) {
    // A level already passed is full, the present one shows its share, and one still ahead is
    // empty.
    EXPECT_EQ(evolveBarPercent({.lv = 4, .exp = 5}, 3), 100);
    EXPECT_EQ(evolveBarPercent({.lv = 4, .exp = 5}, 4), 31);
    EXPECT_EQ(evolveBarPercent({.lv = 4, .exp = 5}, 5), 0);
    EXPECT_EQ(evolveBarPercent({.lv = 10}, 9), 100);

    // Time left is in milliseconds and the whole time in seconds. With 99.9 of 100 seconds left,
    // 0.1 % is done and shows as 1; more time left than the whole gives 0.
    EXPECT_EQ(cureProgress(50'000, 100), 50);
    EXPECT_EQ(cureProgress(99'900, 100), 1);
    EXPECT_EQ(cureProgress(200'000, 100), 0);
}

TEST_F(GrowthRules, ABreakthroughTakesTheLowestFreeCardThatFitsAndNeverTheCardHerself) {
    // The third slot of kind 2 asks for another of kind 2, of level 10.
    CardManager& cards = player().getCardManager();
    // 902 is one level too low, and 904 is the lowest that fits besides 901. Being of level 10
    // herself, 901 would win if she were not left out.
    for (const auto& [wid, level] : {std::pair{901, 10}, {902, 9}, {903, 20}, {904, 12}}) {
        setCard(fmt::format("WID: {} ID: 2 Lvl: {}", wid, level));
    }
    const auto material = [&] {
        const CardPtr found = findBreakthroughMaterial(cards, *cards.getCardByWid(901), 3);
        return found ? found->getWid() : 0;
    };
    EXPECT_EQ(material(), 904);
    // The exclusions add up: with 904 under cure the choice moves to 903, and once 903 is in a
    // team no card remains, which the lambda reports as 0.
    cards.getCardByWid(904)->setOnCureEndTime(now() + 60);
    EXPECT_EQ(material(), 903);
    cards.getCardByWid(903)->setTeamIndex(2);
    EXPECT_EQ(material(), 0);
}

}  // namespace
}  // namespace game
