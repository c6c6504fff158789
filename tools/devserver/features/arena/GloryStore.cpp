/*
 * Sells goods for arena glory, with a daily limit for each good. The counts of today's purchases
 * live in a state of their own, which a new day clears; the list request reads them and a purchase
 * raises them.
 */
#include "devserver/Registry.h"
#include "devserver/features/arena/Ladder.h"
#include "devserver/state/arena.pb.h"

namespace devserver {

namespace {

void sendCounts(Player& player, const cs::JjcReq&) {
    const auto& bought = player.state<state::GloryStore>().bought_today();
    cs::JjcRes answer;
    answer.set_msgtype(cs::PVP_SHOP_INFO);
    for (const db::JjcShopRow& good : db::JjcShopDef) {
        cs::JjcShopOne& count = *answer.mutable_shopinfo()->add_one();
        count.set_id(good.id);
        // A good not bought today may have no entry, and at() would fail on it.
        count.set_buynum(bought.contains(good.id) ? bought.at(good.id) : 0);
    }
    player.answer(answer);
}

// The first filled column decides, in this order; a good with none of the first three gives the
// ARM reward.
db::Reward rewardOf(const db::JjcShopRow& good) {
    if (good.tili != 0) return {db::RewardKind::TILI, 0, good.tili};
    if (good.moneyType != 0) return {db::RewardKind::MONEY, good.moneyType, good.moneyNum};
    if (good.cardID != 0) return {db::RewardKind::CARD, good.cardID, 1};
    return {db::RewardKind::ARM, good.armID, 1};
}

void buy(Player& player, const cs::JjcReq& request) {
    cs::JjcRes answer;
    answer.set_msgtype(cs::PVP_BUY);
    cs::JjcBuyRes& purchase = *answer.mutable_buy();
    purchase.set_succ(Refusal::kFailed);
    player.ifRefused(answer);

    const db::JjcShopRow& good = rowOrRefuse(db::JjcShopDef, request.buy().id());
    // The tier follows from the player's number of wins, not from the ladder rank.
    if (recordOf(player).lvl() < good.lvLimit) refuse("段位不足");
    // Creates the entry at zero when it is missing. The count goes up only after paying and
    // granting, so a refusal before that uses up none of the limit.
    int& bought = (*player.state<state::GloryStore>().mutable_bought_today())[good.id];
    if (bought >= good.dayLimit) refuse("今日已兌換完");
    player.pay(kGlory, good.glory);
    player.grant(rewardOf(good));

    purchase.set_succ(0);
    purchase.mutable_one()->set_id(good.id);
    purchase.mutable_one()->set_buynum(++bought);
    player.answer(answer);
}

}  // namespace

void installGloryStore(Registry& on) {
    on.operation(cs::CLT_JJC_SHOP_INFO_REQ, sendCounts);
    on.operation(cs::CLT_JJC_SHOP_BUY_REQ, buy);
    on.hooks.newDay.push_back([](Player& player) { player.state<state::GloryStore>().Clear(); });
}

}  // namespace devserver
