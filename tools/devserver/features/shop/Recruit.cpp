/*
 * Runs the five ways to recruit a card. Each handler checks its time, level or price, draws a card
 * id and hands it to recruit, which grants the card, adds its score, records the deed and extends
 * the answer. Those records steer later draws: drawForDiamonds numbers a draw by them, and
 * recruitFree uses them to tell a player's first recruit.
 */
#include <array>
#include <numeric>

#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/RecruitTables.h"
#include "devserver/Registry.h"
#include "devserver/features/shop/Pools.h"
#include "proto/shop.pb.h"

namespace devserver {

namespace {

constexpr int kVipLevelKey = 14;
constexpr int kGoldCostKey = 15;
constexpr int kDiamondCostKey = 16;
constexpr int kTenCostKey = 17;

constexpr int64_t kFreeInterval = 8 * kHour;
constexpr int64_t kVipInterval = kDay;
constexpr int kCardsOfTenDraw = 10;
constexpr char kNotDueTip[] = "免費招募的時間還沒到";

/// The tutorial puts its recruit in the team beside the starting card and the first drops, so she is none of those.
constexpr int kFirstRecruit = 103;

/// The weights of the qualities from 1.
using Odds = std::array<int, 5>;
// Each of these rows adds up to 100, so a weight reads as a percentage; draw itself works with any
// sum above zero.
constexpr Odds kCommonOdds{58, 34, 8, 0, 0};
constexpr Odds kDiamondOdds{8, 52, 32, 7, 1};
constexpr Odds kLastOfTenOdds{0, 0, 80, 17, 3};

int draw(Player& player, Pool pool, const Odds& odds) {
    // Takes weights off the roll until it is used up. With kCommonOdds a roll of 60 leaves 2 after
    // quality 1 and falls below zero at quality 2, which is the result. As the roll starts from 1,
    // a quality of weight 0 is never chosen.
    int roll = player.random().between(1, std::accumulate(odds.begin(), odds.end(), 0));
    int quality = 0;
    while (roll > 0) roll -= odds.at(quality++);
    return player.random().pick(cardsOf(pool, quality));
}

/// Some of a player's diamond draws, by their number, are sure to give one of a few fine cards.
int drawForDiamonds(Player& player, Pool pool, const Odds& odds) {
    // The number of this draw, with single and tenfold draws counted together: after six of them
    // it is 7. Within a tenfold draw it moves on by one per card, because recruit records each
    // card before the next is drawn.
    const int64_t number = player.count(Deed::Recruit, cs::AwardReq::DIAMOND_ONE) +
                           player.count(Deed::Recruit, cs::AwardReq::DIAMOND_TEN) + 1;
    std::vector<int> promised;
    for (const db::CardSpAwardDef& entry : db::cardSpAwardDef) {
        if (entry.type == number) promised.push_back(entry.id);
    }
    // A promised card overrides both the pool and the odds, even for the last card of ten.
    return promised.empty() ? draw(player, pool, odds) : player.random().pick(promised);
}

void recruit(Player& player, int cardId, cs::AwardRes& answer) {
    const int64_t wid = player.grantCard(cardId).wid();
    player.base().set_cardscore(player.base().cardscore() + rowOf(db::cardDef, cardId).cardScore);
    // The deed is filed under the answer's msgtype, which must already hold the operation here, or
    // drawForDiamonds would miscount.
    player.record(Deed::Recruit, answer.msgtype());
    cs::AwardOne& entry = *answer.add_one();
    entry.set_isarm(0);
    entry.set_id(cardId);
    entry.set_wid(wid);
}

void recruitFree(Player& player, const cs::AwardReq&, cs::AwardRes& answer) {
    if (player.base().nextfreeawardtime() > player.now()) refuse(kNotDueTip);
    // Counted from now, so free recruits do not pile up: one taken at 09:00 makes the next due at
    // 17:00, however late it is used.
    player.base().set_nextfreeawardtime(player.now() + kFreeInterval);
    const bool isFirst = player.count(Deed::Recruit) == 0 && !contains(player.account().book(), kFirstRecruit);
    recruit(player, isFirst ? kFirstRecruit : draw(player, Pool::Common, kCommonOdds), answer);
}

void recruitForGold(Player& player, const cs::AwardReq&, cs::AwardRes& answer) {
    cs::DayInfo& today = *player.base().mutable_dayinfo();
    // The price depends on how many gold recruits came earlier today, so it is worked out before
    // the count goes up.
    player.pay(kGold, doubled(db::constant(kGoldCostKey), today.awardmoneycount()));
    today.set_awardmoneycount(today.awardmoneycount() + 1);
    recruit(player, draw(player, Pool::Common, kCommonOdds), answer);
}

void recruitAsVip(Player& player, const cs::AwardReq&, cs::AwardRes& answer) {
    if (player.base().viplvl() < db::constant(kVipLevelKey)) refuse("VIP等級不足");
    if (player.base().nextvipfreeawardtime() > player.now()) refuse(kNotDueTip);
    player.base().set_nextvipfreeawardtime(player.now() + kVipInterval);
    recruit(player, draw(player, Pool::DiamondOne, kDiamondOdds), answer);
}

void recruitOne(Player& player, const cs::AwardReq&, cs::AwardRes& answer) {
    player.pay(kDiamond, db::constant(kDiamondCostKey));
    recruit(player, drawForDiamonds(player, Pool::DiamondOne, kDiamondOdds), answer);
}

void recruitTen(Player& player, const cs::AwardReq&, cs::AwardRes& answer) {
    // Asked for all ten cards before the payment, since the loop below grants them one by one.
    if (!player.hasRoomForCards(kCardsOfTenDraw)) refuse(kCardBagFullTip);
    player.pay(kDiamond, db::constant(kTenCostKey));
    for (int n = 1; n <= kCardsOfTenDraw; ++n) {
        // The tenth card has no weight below quality 3, so unless a promised card takes its place
        // it is at least that.
        const Odds& odds = n == kCardsOfTenDraw ? kLastOfTenOdds : kDiamondOdds;
        recruit(player, drawForDiamonds(player, Pool::DiamondTen, odds), answer);
    }
}

}  // namespace

void installRecruit(Registry& on) {
    on.operation(cs::AwardReq::FREE, recruitFree);
    on.operation(cs::AwardReq::GOLD, recruitForGold);
    on.operation(cs::AwardReq::VIP, recruitAsVip);
    on.operation(cs::AwardReq::DIAMOND_ONE, recruitOne);
    on.operation(cs::AwardReq::DIAMOND_TEN, recruitTen);
}

}  // namespace devserver
