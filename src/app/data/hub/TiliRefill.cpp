/*
 * Prices the two paid refills from the constants table and the day's purchase counts, tells the
 * wait for the free one, and sends the chosen way to the server. Nothing is charged or added here;
 * the outcome reaches callers through an event of the player object.
 */
#include "app/data/hub/TiliRefill.h"

#include <algorithm>

#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/ServerClock.h"
#include "app/net/Net.h"
#include "db/EconomyTables.h"
#include "proto/hub.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

/// Keys of `commDictDef`.
enum PriceKey { useGold = 2, goldGetTili = 3, useDiamond = 4, diamondGetTili = 5, useDiamondAdd = 6 };

/// As many as any price of 32 bits survives in 64.
constexpr int kMostDoublings = 32;

}  // namespace

TiliRefill::Offer TiliRefill::forGold() const {
    // Each purchase shifts the price by one bit: a base of 100 after 3 purchases gives 800. The
    // lower bound of the clamp matters because a negative shift is undefined.
    const int64_t price = int64_t{db::constant(useGold)}
                          << std::clamp(player_.getGoldBuyTiliCount(), 0, kMostDoublings);
    return {price, db::constant(goldGetTili), player_.record().refusalToPay(MoneyType::kGold, price)};
}

TiliRefill::Offer TiliRefill::forDiamonds() const {
    const int64_t bought = player_.getDiamondBuyTiliCount();
    // A base of 50 and a step of 10 give 80 after 3 purchases; the 64-bit count makes the product
    // 64-bit too.
    const int64_t price = db::constant(useDiamond) + db::constant(useDiamondAdd) * bought;
    return {price, db::constant(diamondGetTili), player_.record().refusalToPay(MoneyType::kDiamond, price)};
}

int64_t TiliRefill::secondsToFreeClaim() const {
    return std::max<int64_t>(player_.getNextFreeTiliTime() - clock_.getSvrTime(), 0);
}

void TiliRefill::request(Way way) const {
    auto request = getMsgInfo(MSG_TYPE::TILI_ACTION_REQ);
    request.set_type(static_cast<int>(way));
    net_.send(MSG_TYPE::TILI_ACTION_REQ, request);
}

Subscription TiliRefill::onAnswer(std::function<void(bool)> listener) const {
    // A succ of 0 means that the refill was granted.
    return player_.addEventListener(
        EVENT_CODE::TILIOPTIONRES,
        [listener = std::move(listener)](const cs::TiliActionRes& answer) { listener(answer.succ() == 0); });
}

}  // namespace game
