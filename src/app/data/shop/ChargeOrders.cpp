/*
 * Places a real-money order in two steps. `onPayReq` asks the server for an order and keeps the
 * payment details in `transactionInfo_`; `onPayRes` adds the server's transaction and parameter
 * and hands the whole to the delegate to be paid.
 */
#include "app/data/shop/ChargeOrders.h"

#include "app/net/Net.h"
#include "db/EconomyTables.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "proto/shop.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

// The publisher numbers its products as the mall does its offers, but for these.
constexpr int kMonthCardProduct = 8;
constexpr int kRenumberedOffer = 17;
constexpr int kRenumberedProduct = 7;

// Offer 17 becomes product 7 and other offers keep their number; a month card is product 8
// whatever its value.
int productOf(ChargeType type, int value) {
    if (type == ChargeType::MONTHCARD) return kMonthCardProduct;
    return value == kRenumberedOffer ? kRenumberedProduct : value;
}

}  // namespace

ChargeOrders::ChargeOrders(Net& net, SessionDelegate& delegate)
    : net_(net),
      delegate_(delegate),
      answers_(net.addEvent(MSG_TYPE::CHARGE_ORDER_RSP, this, &ChargeOrders::onPayRes)) {}

// Android needs no entry for the channel, while iOS does.
bool ChargeOrders::isAvailable() {
    return platformKind() == PlatformKind::Android ||
           (platformKind() == PlatformKind::Ios && GAME_CHARGE_INFO::hasEntry(GAME_CHANNEL));
}

void ChargeOrders::onPayReq(ChargeType type, int value, int64_t price, std::string_view itemName) {
    logLine("PayReq {} {} {}", static_cast<int>(type), price, itemName);
    auto request = getMsgInfo(MSG_TYPE::CHARGE_ORDER_REQ);
    request.set_channel(GAME_CHANNEL);
    request.set_type(static_cast<int>(type));
    request.set_value(value);
    request.set_rmb(price);
    net_.send(MSG_TYPE::CHARGE_ORDER_REQ, request);

    // For a mall offer the name comes from the table, and the caller's `itemName` serves when no
    // row is found.
    const db::ShopDef* offer = type == ChargeType::SHOP ? db::shopDef.find(value) : nullptr;
    transactionInfo_ = {
        .id = productOf(type, value), .itemName = offer ? offer->name : std::string(itemName), .rmb = price};
}

// The delegate is called only after a successful answer on a platform other than `Other`.
void ChargeOrders::onPayRes(const cs::ChargeOrderRsp& answer) {
    if (answer.succ() != 0) {
        logLine("onPayRes error: {}", answer.succ());
    } else if (platformKind() == PlatformKind::Other) {
        logLine("please run on ios device!");
    } else {
        transactionInfo_.transaction = answer.transaction();
        transactionInfo_.param = answer.param();
        delegate_.pay(transactionInfo_);
    }
}

}  // namespace game
