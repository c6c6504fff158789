/*
 * Handles the shop request, which either buys an offer or just asks, and answers with the ids
 * bought so far; each new day it also tops up quick fights.
 */
#include "devserver/Registry.h"
#include "devserver/features/shop/Purchases.h"
#include "devserver/state/shop.pb.h"

namespace devserver {

namespace {

void shop(Player& player, const cs::ShopReq& request, cs::ShopRes& answer) {
    answer.set_type(request.type());
    if (request.type() == cs::SHOP_TYPE_BUY) {
        buyOffer(player, rowOrRefuse(db::shopDef, request.id()));
    } else if (request.type() != cs::SHOP_TYPE_QUERY) {
        refuse(kBadRequestTip);
    }
    *answer.mutable_boughtids() = player.state<state::Shop>().bought();
}

/// The VIP privilege of free quick fights, which do not pile up.
void topUpQuickFights(Player& player) {
    const db::VipDef* level = db::vipDef.find(player.base().viplvl());
    // Fills up to the allowance and leaves a larger stock alone: with an allowance of 3, 1 becomes
    // 3 and 5 stays 5.
    if (level && player.base().quickfightitem() < level->quickFightItem) {
        player.base().set_quickfightitem(level->quickFightItem);
    }
}

}  // namespace

void installShop(Registry& on) {
    on.request(shop);
    on.hooks.newDay.push_back(topUpQuickFights);
}

}  // namespace devserver
