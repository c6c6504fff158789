/*
 * Sells cards for card score from a list of six offers in the player's shop state. An empty list
 * means that it has yet to be stocked: the new-day hook merely clears it, and the next query fills
 * it through restock. A refresh pays diamonds to restock at once. Each operation ends in
 * sendOffers, so the client gets the whole list after a change.
 */
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "devserver/Registry.h"
#include "devserver/features/shop/Pools.h"
#include "devserver/state/shop.pb.h"

namespace devserver {

namespace {

constexpr int kRefreshVipKey = 40;
constexpr int kRefreshCostKey = 41;
// One offer per entry, in this order.
constexpr int kOfferQualities[] = {4, 3, 3, 3, 2, 2};
/// A card costs this many times the score that recruiting her gives.
constexpr int kPriceFactor = 5;

// Gives the stored list itself, so changes made through it are kept.
auto& offersOf(Player& player) {
    return *player.state<state::Shop>().mutable_score_offers();
}

void restock(Player& player) {
    auto& offers = offersOf(player);
    offers.Clear();
    for (const int quality : kOfferQualities) {
        std::vector<int> cards = cardsOf(Pool::ScoreShop, quality);
        // Keeps a card from being offered twice, which matters because exchange finds an offer by
        // card id alone. The pool therefore needs at least three different cards of quality 3, two
        // of quality 2 and one of quality 4.
        for (const cs::ScoreShopInfo& offered : offers) std::erase(cards, offered.cardid());
        cs::ScoreShopInfo& offer = *offers.Add();
        offer.set_cardid(player.random().pick(cards));
        offer.set_bought(0);
        // A card with a cardScore of 20 costs 100. The price is stored with the offer, and
        // exchange charges that.
        offer.set_price(rowOf(db::cardDef, offer.cardid()).cardScore * kPriceFactor);
    }
}

void sendOffers(Player& player, const cs::ScoreShopReq&, cs::ScoreShopRsp& answer) {
    if (offersOf(player).empty()) restock(player);
    *answer.mutable_infos() = offersOf(player);
}

void refresh(Player& player, const cs::ScoreShopReq& request, cs::ScoreShopRsp& answer) {
    if (player.base().viplvl() < db::constant(kRefreshVipKey)) refuse("VIP等級不足");
    player.pay(kDiamond, db::constant(kRefreshCostKey));
    restock(player);
    sendOffers(player, request, answer);
}

void exchange(Player& player, const cs::ScoreShopReq& request, cs::ScoreShopRsp& answer) {
    auto& offers = offersOf(player);
    const auto offer = std::ranges::find(offers, request.caridid(), &cs::ScoreShopInfo::cardid);
    // Also reached when the list was cleared for a new day and has not been queried since.
    if (offer == offers.end()) refuse("這張卡片已經下架了");
    if (offer->bought()) refuse("這張卡片已經兌換過了");
    if (player.base().cardscore() < offer->price()) refuse("積分不足，無法兌換");
    player.base().set_cardscore(player.base().cardscore() - offer->price());
    player.grantCard(offer->cardid());
    // The offer stays in the list, marked as sold, so a second try is told so.
    offer->set_bought(1);
    sendOffers(player, request, answer);
}

}  // namespace

void installScoreShop(Registry& on) {
    on.operation(cs::ScoreShopReq::QUERY, sendOffers);
    on.operation(cs::ScoreShopReq::REFRESH, refresh);
    on.operation(cs::ScoreShopReq::BUY, exchange);
    on.hooks.newDay.push_back([](Player& player) { offersOf(player).Clear(); });
}

}  // namespace devserver
