/*
 * Sells a fund once per player and pays two kinds of reward: level rewards for those who bought
 * it, and world rewards that depend on how many players bought. A player's purchase and claims lie
 * in that player's state, while the count of buyers is shared. Each operation ends in sendFund,
 * which works out afresh what can be claimed.
 */
#include "db/EconomyTables.h"
#include "db/GiftTables.h"
#include "devserver/Registry.h"
#include "devserver/features/rewards/Claims.h"
#include "devserver/state/rewards.pb.h"
#include "proto/rewards.pb.h"

namespace devserver {

namespace {

constexpr int kPriceKey = 68;
/// So that a lone player has world rewards to claim.
constexpr int kFirstBuyers = 36;

// With 14 real sales this gives 50, enough for a world reward whose buyNum is 50.
int buyers(Player& player) {
    return kFirstBuyers + player.shared<state::FundSales>().buyers();
}

bool isEarned(Player& player, const db::FundRewardDef& row) {
    return player.state<state::Fund>().bought() && player.base().lvl() >= row.lv;
}

// Asks nothing about the player's own purchase, so world rewards are open to those without the
// fund too.
bool isEarned(Player& player, const db::FundWorldRewardDef& row) {
    return buyers(player) >= row.buyNum;
}

void sendFund(Player& player, const cs::FundReq&, cs::FundRsp& answer) {
    const auto& fund = player.state<state::Fund>();
    answer.set_bought(fund.bought());
    answer.set_world_bought(buyers(player));
    *answer.mutable_reward_already() = fund.claimed();
    *answer.mutable_world_reward_already() = fund.world_claimed();
    for (const auto& row : db::fundRewardDef) {
        // Claimed rows travel in their own list above, so a row appears as earned or as claimed,
        // not both.
        if (isEarned(player, row) && !contains(fund.claimed(), row.fundId)) answer.add_reward(row.fundId);
    }
    for (const auto& row : db::fundWorldRewardDef) {
        if (isEarned(player, row) && !contains(fund.world_claimed(), row.wealId)) answer.add_world_reward(row.wealId);
    }
}

void buy(Player& player, const cs::FundReq& request, cs::FundRsp& answer) {
    auto& fund = player.state<state::Fund>();
    if (fund.bought()) refuse(kAlreadyBoughtTip);
    player.pay(kDiamond, db::constant(kPriceKey));
    // Set before the answer is built, so the level rewards already earned show up in it at once.
    fund.set_bought(true);
    auto& sales = player.shared<state::FundSales>();
    sales.set_buyers(sales.buyers() + 1);
    sendFund(player, request, answer);
}

void claimFundRow(Player& player, const cs::FundReq& request, cs::FundRsp& answer) {
    const auto& row = rowOrRefuse(db::fundRewardDef, request.id());
    // Entered as claimed before the grant; a row already claimed or not yet earned is refused here
    // and pays nothing.
    claimOnce(*player.state<state::Fund>().mutable_claimed(), row.fundId, isEarned(player, row));
    player.grant(row.rewards);
    sendFund(player, request, answer);
}

void claimWorldRow(Player& player, const cs::FundReq& request, cs::FundRsp& answer) {
    const auto& row = rowOrRefuse(db::fundWorldRewardDef, request.id());
    claimOnce(*player.state<state::Fund>().mutable_world_claimed(), row.wealId, isEarned(player, row));
    player.grant(row.rewards);
    sendFund(player, request, answer);
}

}  // namespace

void installFund(Registry& on) {
    on.operation(cs::FundReq::QUERY, sendFund);
    on.operation(cs::FundReq::BUY, buy);
    on.operation(cs::FundReq::REWARD, claimFundRow);
    on.operation(cs::FundReq::WORLD, claimWorldRow);
}

}  // namespace devserver
