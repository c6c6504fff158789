#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

/// The month card on a screen of that height.
class MonthCardReward : public HeightPlayTest {};

// The rewards that are claimed show over the row of the daily rewards, cover its tiles, and leave the card's picture
// in sight.
TEST_P(MonthCardReward, TheClaimedRewardsStandOverTheirRowAndClearOfThePicture) {
    play("login veteran\ntap Button_MonthCard\nsee ValidDayNum\ntap BuyBtn\ntap Confirm\nsee ValidDayNum \"30\"");
    play("gone Toast\ntap RewardBtn\nsee MessageBoxGetItemLayer/AwardBanner\nwait 0.3");
    const Rect banner = widget("MessageBoxGetItemLayer/AwardBanner").worldBox();
    const Rect row = widget("DailyRewards").worldBox();
    const Rect picture = widget("CardPicture").worldBox();
    EXPECT_NEAR(banner.center().y, row.center().y, 1);
    EXPECT_LE(banner.top(), picture.bottom() + 4) << "the rewards cover the card's picture";
    for (const char* number : {"GiftItemNumBMFont1", "GiftItemNumBMFont3"}) {
        const Rect tile = widget(number).parent()->worldBox();
        EXPECT_GE(banner.top(), tile.top()) << "a tile stands out over the rewards";
        EXPECT_LE(banner.bottom(), tile.bottom()) << "a tile stands out under the rewards";
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, MonthCardReward, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
