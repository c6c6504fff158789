/*
 * Checks when a recruit is refused and for which reason, and how the score shop keeps its offers.
 * The recruiter reads a purse and a bag that the tests change directly between questions, so no
 * answers are pushed for it. The score shop is driven by pushed answers instead.
 */
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/PlayerRecord.h"
#include "app/data/shop/CardScoreManager.h"
#include "app/data/shop/Recruiter.h"
#include "config/Message.h"
#include "proto/shop.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using enum RecruitKind;
using testing::SizeIs;

class RecruiterTest : public LoggedInTest {
protected:
    // Sets the limit relative to the highest slot, so the room is right whatever the bag already
    // holds.
    void leaveRoomFor(int cards) { bag.setMaxGridNum(bag.getMaxSlot() + cards); }

    // Separate from the logged-in player's record, and declared before the recruiter, which is
    // built from it.
    PlayerRecord purse;
    CardManager& bag = player().getCardManager();
    Recruiter recruiter{session.net(), purse, bag};
};

TEST_F(RecruiterTest, TheBagIsCheckedBeforeTheCost) {
    leaveRoomFor(0);
    for (const RecruitKind kind : {FREE, GOLD, VIP, DIAMOND_ONE, DIAMOND_TEN}) {
        EXPECT_EQ(recruiter.refusal(kind), MESSAGE_TIPS::CARD_NOT_CONTAIN_MORE);
    }
    purse.rmb = 1800;
    leaveRoomFor(9);
    EXPECT_EQ(recruiter.refusal(DIAMOND_ONE), std::nullopt);
    EXPECT_EQ(recruiter.refusal(DIAMOND_TEN), MESSAGE_TIPS::CARD_NOT_CONTAIN_MORE);
    // There is room for nine cards, so the bag no longer hides the VIP reason.
    EXPECT_EQ(recruiter.refusal(VIP), MESSAGE_TIPS::VIP_NOT_ENOUTH);
    leaveRoomFor(10);
    EXPECT_EQ(recruiter.refusal(DIAMOND_TEN), std::nullopt);
}

TEST_F(RecruiterTest, TheGoldCostDoublesWithoutOverflowing) {
    leaveRoomFor(1);
    purse.gold = 8000;
    purse.moneyRecruitCount = 3;
    EXPECT_EQ(recruiter.refusal(GOLD), std::nullopt);
    // Doubling on from 8000 at 3 draws gives 4194304000 at 22, more than a signed 32-bit number
    // holds, and 64 is too far to shift a 64-bit one. A wrapped cost could look affordable.
    for (const int draws : {4, 22, 64}) {
        purse.moneyRecruitCount = draws;
        EXPECT_EQ(recruiter.refusal(GOLD), MESSAGE_TIPS::COIN_NOT_ENOUGH) << draws;
    }
}

using CardScoreManagerTest = LoggedInTest;

TEST_F(CardScoreManagerTest, KeepsSixOffersAndIgnoresAFailedAnswer) {
    // An earlier visit's model must hear nothing more.
    std::make_unique<CardScoreManager>(session.net()).reset();
    CardScoreManager shop(session.net());
    const auto& updates = watch(shop, CardScoreManager::eventName);

    std::string seven;
    for (int id = 1; id <= 7; ++id) seven += "infos { Cardid: " + std::to_string(id) + " } ";
    push(MSG_TYPE::SCORE_SHOP_RSP, seven);
    // Carries no offers, so applying it would empty the list as well as raise a second update.
    push(MSG_TYPE::SCORE_SHOP_RSP, "Succ: 1");
    EXPECT_THAT(shop.cards(), SizeIs(6));
    EXPECT_THAT(updates, SizeIs(1));
}

}  // namespace
}  // namespace game
