/*
 * Answers the three operations of the month card: the query, the purchase and the daily reward.
 * Each ends by sending the card as it is stored in the player's shop state, which a payment
 * through the publisher changes as well.
 */
#include "devserver/Registry.h"
#include "devserver/features/shop/Purchases.h"
#include "devserver/state/shop.pb.h"

namespace devserver {

namespace {

/// The constants that name each daily reward's money type; its amount is the next constant.
constexpr int kRewardKeys[] = {8, 10, 12};

void sendInfo(Player& player, const cs::MonthCardReq&, cs::MonthCardRes& answer) {
    *answer.mutable_info() = player.state<state::Shop>().month_card();
}

void buy(Player& player, const cs::MonthCardReq& request, cs::MonthCardRes& answer) {
    // buyMonthCard would lengthen a running card, so this check alone keeps the request to one
    // card at a time.
    if (hasMonthCard(player)) refuse("月卡仍在有效期內");
    buyMonthCard(player);
    sendInfo(player, request, answer);
}

void claim(Player& player, const cs::MonthCardReq& request, cs::MonthCardRes& answer) {
    if (!hasMonthCard(player)) refuse("請先購買月卡");
    cs::MonthCardInfo& card = *player.state<state::Shop>().mutable_month_card();
    if (card.nextrewardtime() > player.now()) refuse(kAlreadyClaimedTip);
    // Claims follow the calendar, not a span of 24 hours: after one at 23:00 the next is open from
    // midnight.
    card.set_nextrewardtime(nextMidnight(player.now()));
    for (const int key : kRewardKeys) player.earn(db::constant(key), db::constant(key + 1));
    sendInfo(player, request, answer);
}

}  // namespace

void installMonthCard(Registry& on) {
    on.operation(cs::MonthCardReq::INFO, sendInfo);
    on.operation(cs::MonthCardReq::BUY, buy);
    on.operation(cs::MonthCardReq::REWARD, claim);
}

}  // namespace devserver
