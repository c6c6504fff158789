/*
 * Applies purchases to the player's money, charge total, VIP level and shop state. What is paid
 * for with real money also passes through countCharge. Whether a purchase is allowed at all is for
 * the callers to check first.
 */
#include "devserver/features/shop/Purchases.h"

#include "devserver/state/shop.pb.h"

namespace devserver {

namespace {

constexpr int kPackCategory = 1;
constexpr int kChargePerDollar = 2;
constexpr int kMonthCardPriceKey = 7;
constexpr int kMonthCardDays = 30;

void countCharge(Player& player, int dollars) {
    cs::BaseInfo& base = player.base();
    base.set_chongzhicount(base.chongzhicount() + dollars * kChargePerDollar);
    // The walk does not stop at the first match, so one large charge can lift a player by several
    // levels. The level never falls.
    for (const db::VipDef& level : db::vipDef) {
        if (level.lv > base.viplvl() && base.chongzhicount() >= level.needMoney) base.set_viplvl(level.lv);
    }
}

}  // namespace

bool isDiamondPack(const db::ShopDef& offer) {
    return offer.category == kPackCategory;
}

void buyOffer(Player& player, const db::ShopDef& offer) {
    if (isDiamondPack(offer)) {
        countCharge(player, offer.buyprice);
        player.earn(kDiamond, offer.getnum);
    } else {
        player.pay(kDiamond, offer.buyprice);
        player.earn(offer.type, offer.getnum);
    }
    auto& shop = player.state<state::Shop>();
    // Must be settled before the id is added. The first purchase brings firstlargess, later ones
    // largess, and the list holds each id once.
    const bool isFirst = !contains(shop.bought(), offer.id);
    if (isFirst) shop.add_bought(offer.id);
    player.earn(kDiamond, isFirst ? offer.firstlargess : offer.largess);
}

int monthCardPrice() {
    return db::constant(kMonthCardPriceKey);
}

bool hasMonthCard(Player& player) {
    return player.state<state::Shop>().month_card().expiretime() > player.now();
}

void buyMonthCard(Player& player) {
    countCharge(player, monthCardPrice());
    cs::MonthCardInfo& card = *player.state<state::Shop>().mutable_month_card();
    // A running card grows from its end. A new one counts from the last midnight, so the day of
    // purchase is the first of the 30: bought on the 1st at 15:00, it ends as the 31st begins.
    const int64_t firstDay = hasMonthCard(player) ? card.expiretime() : nextMidnight(player.now()) - kDay;
    card.set_expiretime(firstDay + kMonthCardDays * kDay);
}

}  // namespace devserver
