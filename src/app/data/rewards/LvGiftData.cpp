/*
 * Keeps the ids of the level-up gifts already accepted and judges from them and the player's level
 * which can be had now. Both requests leave through send, and a good answer replaces the list
 * before LVGIFTDATA is told.
 */
#include "app/data/rewards/LvGiftData.h"

#include "app/data/login/LoadingProgress.h"
#include "app/data/login/PlayerRecord.h"
#include "app/net/Net.h"
#include "proto/rewards.pb.h"
#include "wire/MsgType.h"

namespace game {

LvGiftData::LvGiftData(Net& net, LoadingProgress& progress, const PlayerRecord& record)
    : net_(net),
      progress_(progress),
      record_(record),
      answers_(net.addEvent(MSG_TYPE::LEVELUP_REWARD_RES, this, &LvGiftData::onLvGiftRes)) {}

bool LvGiftData::isGiftAcceptable(const db::LevelupRewardDef& gift) const {
    // Reaching the level exactly is enough. The level is read from the player record on each call,
    // so a level-up counts without a new answer.
    return gift.level <= record_.lv && !isGiftAlreadyAccept(gift.id);
}

bool LvGiftData::isLvUpGiftAcceptable() const {
    return std::ranges::any_of(getLvUpGiftDef(), [this](const auto& gift) { return isGiftAcceptable(gift); });
}

void LvGiftData::reqGiftInfo() {
    send(cs::LevelupRewardReq::INFO, 0);
}

void LvGiftData::reqAcceptGift(int giftId) {
    send(cs::LevelupRewardReq::ACCEPT, giftId);
}

void LvGiftData::send(int op, int giftId) {
    auto request = getMsgInfo(MSG_TYPE::LEVELUP_REWARD_REQ);
    request.set_msgtype(op);
    request.set_reward_id(giftId);
    net_.send(MSG_TYPE::LEVELUP_REWARD_REQ, request);
}

void LvGiftData::onLvGiftRes(const cs::LevelupRewardRsp& answer) {
    if (answer.succ() != 0) {
        // On failure the accepted ids stay as they are and LVGIFTDATA is not told.
        progress_.reportFailure(MSG_TYPE::LEVELUP_REWARD_RES, answer.succ());
        return;
    }
    const bool isInfo = answer.msgtype() == cs::LevelupRewardReq::INFO;
    acceptGiftIds_ = {};
    // Both kinds of answer bring a list that replaces the old one; nothing is merged.
    if (isInfo || answer.msgtype() == cs::LevelupRewardReq::ACCEPT) acceptGiftIds_.assign(answer.reward_ids());
    // An acceptance does not move the loading progress.
    if (isInfo) progress_.dispatchProgressEvent(MSG_TYPE::LEVELUP_REWARD_RES);
    dispatchEvent(LVGIFTDATA, answer.msgtype() == cs::LevelupRewardReq::ACCEPT);
}

}  // namespace game
