/*
 * Asks for the gift centre's state, stores it and tells GIFT_INFO when the red dots may have
 * changed. Only the answer to a query fills giftInfo_. The answer to a claim sends a new query
 * instead, so one claim leads to two events.
 */
#include "app/data/rewards/GiftDataManager.h"

#include "app/data/login/LoadingProgress.h"
#include "app/data/rewards/LvGiftData.h"
#include "app/net/Net.h"
#include "db/GiftTables.h"
#include "engine/base/Log.h"
#include "proto/rewards.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

// The enums are cast straight to and from wire numbers below, so the build stops if the two ever
// differ.
static_assert(static_cast<int>(GiftOp::QUERY) == cs::ACTIVITY_TYPE_QUERY);
static_assert(static_cast<int>(GiftOp::REWARD) == cs::ACTIVITY_TYPE_REWARD);
static_assert(static_cast<int>(GiftKind::FIRST_CHARGE) == cs::ACTIVITY_FIRST_CHARGE);
static_assert(static_cast<int>(GiftKind::BOSS_KILL) == cs::ACTIVITY_BOSS_KILL);
static_assert(static_cast<int>(GiftKind::CARD_AWARD) == cs::ACTIVITY_CARD_AWARD);

GiftDataManager::GiftDataManager(Net& net, LoadingProgress& progress, LvGiftData& levelGifts)
    : net_(net),
      progress_(progress),
      answers_(net.addEvent(MSG_TYPE::ACTIVITY_RSP, this, &GiftDataManager::onGiftRes)),
      levelGiftAnswers_(levelGifts.addEventListener(LvGiftData::LVGIFTDATA,
                                                    [this](bool) { dispatchEvent(EVENT_CODE::GIFT_INFO, {}); })) {}

bool GiftDataManager::isOhAcceptable() const {
    // One reached and unclaimed gift is enough. With 10 recruits, gifts at 5 and 10 count until
    // they are claimed, and one at 20 does not.
    return std::ranges::any_of(db::CardAwardTimeRewardDef, [this](const auto& gift) {
        return gift.time <= giftInfo_.oh.recruitTimes && !isOHGiftAlreadyGet(gift.id);
    });
}

void GiftDataManager::reqGiftReward(GiftOp operation, GiftKind kind, int rewardId) {
    auto request = getMsgInfo(MSG_TYPE::ACTIVITY_REQ);
    request.set_msgtype(static_cast<int>(operation));
    request.set_activityid(static_cast<int>(kind));
    request.set_rewardid(rewardId);
    net_.send(MSG_TYPE::ACTIVITY_REQ, request);
}

void GiftDataManager::onGiftRes(const cs::ActivityRsp& answer) {
    if (answer.succ() != 0) {
        // A failure goes to the loading progress. The stored state stays and no event is told.
        progress_.reportFailure(MSG_TYPE::ACTIVITY_RSP, answer.succ());
        return;
    }
    switch (answer.msgtype()) {
        case cs::ACTIVITY_TYPE_QUERY:
            giftInfo_.firstCharge_state = static_cast<FirstChargeState>(answer.first_charge_reward());
            giftInfo_.killBoss.can_receive_ids.assign(answer.boss_kill_rewards_new());
            giftInfo_.killBoss.already_receive_ids.assign(answer.boss_kill_rewards_old());
            giftInfo_.oh.recruitTimes = answer.rmb_card_award_time();
            giftInfo_.oh.already_receive_ids.assign(answer.rmb_card_award_time_rewards());
            // Only the query moves the loading progress on, after its data is stored.
            progress_.dispatchProgressEvent(MSG_TYPE::ACTIVITY_RSP);
            break;
        // The claim's answer is not read for new state. The lists stay as they were until the
        // query sent here is answered.
        case cs::ACTIVITY_TYPE_REWARD: reqGiftInfo(); break;
        // Returning here keeps an unknown operation from being cast to GiftOp and told to
        // listeners.
        default: logLine("ACTIVITY_RSP has the unknown operation {}", answer.msgtype()); return;
    }
    dispatchEvent(EVENT_CODE::GIFT_INFO, {static_cast<GiftOp>(answer.msgtype())});
}

}  // namespace game
