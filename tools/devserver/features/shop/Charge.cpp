/*
 * Takes a purchase for money in two steps. First placeOrder checks the price that the client names
 * and stores the order in the player's shop state under a transaction id. Later a POST to
 * /pay/notify finds the order by that id, removes it and delivers the goods through the shared
 * purchase functions. The map of unpaid orders is the only link between the steps, so a notice
 * that matches no entry gets an error reply.
 */
#include <fmt/core.h>

#include "devserver/Registry.h"
#include "devserver/World.h"
#include "devserver/features/shop/Purchases.h"
#include "devserver/state/shop.pb.h"
#include "engine/base/Text.h"
#include "engine/io/Digest.h"

namespace devserver {

namespace {

enum ChargeType { kPack = 1, kMonthCard = 2 };

constexpr int kBadRequestStatus = 400;

// For a month card the order's value is not looked at; for the rest it must name a row of the shop
// table that is a diamond pack.
int priceOf(const cs::ChargeOrderReq& order) {
    if (order.type() == kMonthCard) return monthCardPrice();
    const db::ShopDef& offer = rowOrRefuse(db::shopDef, order.value());
    if (order.type() != kPack || !isDiamondPack(offer)) refuse(kBadRequestTip);
    return offer.buyprice;
}

void placeOrder(Player& player, const cs::ChargeOrderReq& order, cs::ChargeOrderRsp& answer) {
    if (order.rmb() != priceOf(order)) refuse("商品價格已變更，請重新登入");
    auto& shop = player.state<state::Shop>();
    // The counter only rises, so a delivered order's id is not used again: uin 7 gets 7-1, then
    // 7-2.
    shop.set_orders_placed(shop.orders_placed() + 1);
    answer.set_transaction(fmt::format("{}-{}", player.account().uin(), shop.orders_placed()));
    (*shop.mutable_unpaid_orders())[answer.transaction()] = order;
}

/// Tells the client as if it had sent the feature's own buy request, so that an open screen redraws.
void deliver(Player& player, const cs::ChargeOrderReq& order) {
    const auto& shop = player.state<state::Shop>();
    if (order.type() == kMonthCard) {
        buyMonthCard(player);
        cs::MonthCardRes bought;
        bought.set_succ(0);
        bought.set_msgtype(cs::MonthCardReq::BUY);
        *bought.mutable_info() = shop.month_card();
        // The purchase counts whether or not the player is loaded; only the message depends on it.
        if (player.loaded()) player.answer(bought);
    } else {
        buyOffer(player, rowOf(db::shopDef, order.value()));
        cs::ShopRes bought;
        bought.set_succ(0);
        bought.set_type(cs::SHOP_TYPE_BUY);
        *bought.mutable_boughtids() = shop.bought();
        if (player.loaded()) player.answer(bought);
    }
}

/// The client's extra text is "uin,region,world" in Base64.
int64_t payerOf(const WebRequest& notice) {
    const std::string extra = engine::decodeBase64(notice.field("extra")).value_or("");
    // "10001,1,2" gives 10001. Without a comma the whole text is parsed, and text that is no
    // number gives 0.
    return engine::parseInteger(extra.substr(0, extra.find(','))).value_or(0);
}

/// The publisher reports a payment. An order is delivered once, and only for its whole price.
WebReply onPaid(World& world, const WebRequest& notice) {
    bool delivered = false;
    world.withPlayer(payerOf(notice), [&](Player& player) {
        auto& unpaid = *player.state<state::Shop>().mutable_unpaid_orders();
        const auto entry = unpaid.find(notice.field("order"));
        if (entry == unpaid.end()) return;
        // A copy, because erasing the entry below ends the life of what it points to.
        const cs::ChargeOrderReq order = entry->second;
        // An amount that is no number compares unequal too. The order then stays unpaid, and a
        // later notice with the right amount can still deliver it.
        if (engine::parseNumber(notice.field("amount")) != static_cast<double>(order.rmb())) return;
        // Removed before delivery, so that a repeated notice finds nothing.
        unpaid.erase(entry);
        deliver(player, order);
        delivered = true;
    });
    return delivered ? WebReply{"ok", "text/plain"} : WebReply{"no such order", "text/plain", kBadRequestStatus};
}

}  // namespace

void installCharge(Registry& on) {
    on.request(placeOrder);
    on.page("POST", "/pay/notify", onPaid);
}

}  // namespace devserver
