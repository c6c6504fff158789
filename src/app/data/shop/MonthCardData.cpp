/*
 * Keeps the expiry and next-reward times of the month card and derives from them, against the
 * server clock, whether it is valid, claimable and how many days remain. A purchase goes either to
 * `ChargeOrders` or to the server directly, while information and rewards are always asked of the
 * server. Each successful answer overwrites both times and then notifies the listeners.
 */
#include "app/data/shop/MonthCardData.h"

#include <algorithm>

#include "app/data/login/LoadingProgress.h"
#include "app/data/login/ServerClock.h"
#include "app/data/shop/ChargeOrders.h"
#include "app/net/Net.h"
#include "config/Message.h"
#include "db/EconomyTables.h"
#include "proto/shop.pb.h"
#include "wire/MsgType.h"

namespace game {

// `onMonthCardRes` casts the wire number to `MonthCardOp`, which holds only while the values
// match.
static_assert(static_cast<int>(MonthCardOp::INFO) == cs::MonthCardReq::INFO);
static_assert(static_cast<int>(MonthCardOp::BUY) == cs::MonthCardReq::BUY);
static_assert(static_cast<int>(MonthCardOp::REWARD) == cs::MonthCardReq::REWARD);

namespace {

constexpr int64_t kDay = 86400;
constexpr int kCardsPerOrder = 1;

/// Rows of `commDictDef`.
enum Key { ITEM_PRICE_KEY = 7, ITEMTYPE1, ITEMNUM1, ITEMTYPE2, ITEMNUM2, ITEMTYPE3, ITEMNUM3 };

}  // namespace

MonthCardData::MonthCardData(Net& net, LoadingProgress& progress, const ServerClock& clock, ChargeOrders& orders)
    : net_(net),
      progress_(progress),
      clock_(clock),
      orders_(orders),
      answers_(net.addEvent(MSG_TYPE::MONTH_CARD_RES, this, &MonthCardData::onMonthCardRes)) {}

int MonthCardData::price() {
    return db::constant(ITEM_PRICE_KEY);
}

// The keys run on from `ITEM_PRICE_KEY`, type and amount in turn: 8 and 9, 10 and 11, 12 and 13.
std::array<MonthCardData::DailyReward, 3> MonthCardData::dailyRewards() {
    return {{{db::constant(ITEMTYPE1), db::constant(ITEMNUM1)},
             {db::constant(ITEMTYPE2), db::constant(ITEMNUM2)},
             {db::constant(ITEMTYPE3), db::constant(ITEMNUM3)}}};
}

// The comparison is strict, so the card is no longer valid in the very second it expires.
bool MonthCardData::isValid() const {
    return expireTime_ > clock_.getSvrTime();
}

bool MonthCardData::UnAableToGet() const {
    return nextRewardTime_ > clock_.getSvrTime();
}

// With 216000 seconds left, two and a half days, this gives 3 before today's reward is claimed and
// 2 after. An exact multiple of a day gets no extra day, and an expired card gives 0.
int MonthCardData::getValidDay() const {
    const int64_t left = std::max<int64_t>(expireTime_ - clock_.getSvrTime(), 0);
    const bool partOfADayCounts = left % kDay > 0 && !UnAableToGet();
    return static_cast<int>(left / kDay) + (partOfADayCounts ? 1 : 0);
}

void MonthCardData::onInfoReq() {
    send(cs::MonthCardReq::INFO);
}

// The price matters only to the publisher's order; the request to the server carries none.
void MonthCardData::onBuyReq(int price) {
    if (ChargeOrders::isAvailable()) {
        orders_.onPayReq(ChargeType::MONTHCARD, kCardsPerOrder, price, GAME_CHARGE_ITEMNAME::MONTHCARD);
    } else {
        send(cs::MonthCardReq::BUY);
    }
}

void MonthCardData::onRewardReq() {
    send(cs::MonthCardReq::REWARD);
}

void MonthCardData::send(int op) {
    auto request = getMsgInfo(MSG_TYPE::MONTH_CARD_REQ);
    request.set_msgtype(op);
    net_.send(MSG_TYPE::MONTH_CARD_REQ, request);
}

void MonthCardData::onMonthCardRes(const cs::MonthCardRes& answer) {
    if (answer.succ() != 0) {
        progress_.reportFailure(MSG_TYPE::MONTH_CARD_RES, answer.succ());
        return;
    }
    // Both times are stored before the event, so its listeners read the new values.
    expireTime_ = answer.info().expiretime();
    nextRewardTime_ = answer.info().nextrewardtime();
    dispatchEvent(EVENT_CODE::UPDATE_MONTH_CARD, static_cast<MonthCardOp>(answer.msgtype()));
    progress_.dispatchProgressEvent(MSG_TYPE::MONTH_CARD_RES);
}

}  // namespace game
