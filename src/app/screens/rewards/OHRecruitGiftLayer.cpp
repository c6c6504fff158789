/*
 * Lists the gifts whose goal is a number of diamond recruits. The count and the claimed gifts are
 * read from GiftDataManager, which the constructor asks for fresh info; each GIFT_INFO event then
 * goes to onOhRecruitRes.
 */
#include "app/screens/rewards/OHRecruitGiftLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/GiftDataManager.h"
#include "app/shell/Globals.h"
#include "db/GiftTables.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

OHRecruitGiftLayer::OHRecruitGiftLayer()
    : GiftListLayer({.layout = "Json/GiftLayer/OHGiftLayer.json",
                     .rowLayout = "Json/GiftLayer/OHGiftItem.json",
                     .armScale = 0.24f},
                    giftsOf(db::CardAwardTimeRewardDef, &db::CardAwardTimeRewardRow::time)),
      data_(mainPlayer().getGiftDataManager()) {
    data_.reqGiftInfo();
}

void OHRecruitGiftLayer::onEnter() {
    whileEntered(data_.addEventListener(EVENT_CODE::GIFT_INFO,
                                        [this](const GiftInfoChange& change) { onOhRecruitRes(change); }));
}

// A claimed gift stays claimed whatever the count; otherwise a goal of 10 is locked at 9 recruits
// and claimable from 10.
ClaimState OHRecruitGiftLayer::stateOf(const Gift& gift) const {
    return claimStateOf(data_.getDiamondRecruitNum() >= gift.goal, data_.isOHGiftAlreadyGet(gift.id));
}

void OHRecruitGiftLayer::drawGoal(Node& row, const Gift& gift) {
    drawProgress(row, gift, data_.getDiamondRecruitNum());
}

void OHRecruitGiftLayer::claim(int giftId) {
    data_.reqGiftReward(GiftOp::REWARD, GiftKind::CARD_AWARD, giftId);
}

}  // namespace game
