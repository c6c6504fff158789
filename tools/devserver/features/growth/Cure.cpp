/*
 * Heals wounded cards over time in a limited number of slots. Starting a cure charges gold and
 * stores a record with its end time; the card keeps its lowered health until dischargeTheHealed
 * finds that time reached, fills the health and drops the record. That pass runs from the tick
 * hook and right after a paid speed-up. Each operation ends in list, so the answer carries the
 * open slots and the running cures.
 */
#include "devserver/features/growth/Cure.h"

#include <cmath>

#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "devserver/Registry.h"
#include "devserver/state/cure.pb.h"

namespace devserver {
namespace {

constexpr int kFreeSlots = 2;
constexpr int kSlotsForSale = 4;
constexpr int kSlotPriceStep = 100;
constexpr double kShortestCure = 8;
constexpr int kCheapestCure = 70;

int openSlots(Player& player) {
    return kFreeSlots + player.state<state::Infirmary>().bought_slots();
}

// Scales with the share of health lost, on top of a base of 70. A level 30 card of star 3 at half
// health costs 50 * 4 * 0.5 * 3 + 70 = 370.
int cureGold(const cs::CardRecord& card) {
    const double lostHp = card.maxhp() - card.hp();
    const int star = rowOf(db::cardDef, card.id()).star;
    return static_cast<int>((card.lvl() + 20) * (star + 1) * lostHp / card.maxhp() * 3 + kCheapestCure);
}

// Grows with the cube of the level. A level 28 card of star 5 at half health takes 27000 / 100 *
// (0.5 * 5 / 2.5) + 8 = 278 seconds, less the VIP cut, but at least 8.
int cureSeconds(Player& player, const cs::CardRecord& card) {
    const double lostShare = static_cast<double>(card.maxhp() - card.hp()) / card.maxhp();
    const int star = rowOf(db::cardDef, card.id()).star;
    double seconds = std::pow(card.lvl() + 2, 3) / 100 * (lostShare * star / 2.5) + kShortestCure;
    if (const auto* vip = db::vipDef.find(player.base().viplvl())) seconds -= vip->decCureTime;
    return static_cast<int>(std::max(seconds, kShortestCure));
}

void dischargeTheHealed(Player& player) {
    auto& cures = *player.state<state::Infirmary>().mutable_cures();
    for (auto cure = cures.begin(); cure != cures.end();) {
        // An end time equal to now counts as over, which quicken relies on.
        if (cure->endtime() > player.now()) {
            ++cure;
            continue;
        }
        // The record goes even when the card can no longer be found, so the slot comes free.
        if (cs::CardRecord* card = player.findCard(cure->wid())) card->set_hp(card->maxhp());
        cure = cures.erase(cure);
    }
}

cs::CureRecord* cureInSlot(Player& player, int slot) {
    auto& cures = *player.state<state::Infirmary>().mutable_cures();
    const auto found = std::ranges::find(cures, slot, &cs::CureRecord::idx);
    return found == cures.end() ? nullptr : &*found;
}

void list(Player& player, const cs::CsCardCureReq&, cs::CsCardCureRes& answer) {
    answer.set_maxgird(openSlots(player));
    *answer.mutable_one() = player.state<state::Infirmary>().cures();
}

void start(Player& player, const cs::CsCardCureReq& request, cs::CsCardCureRes& answer) {
    const cs::CardRecord& card = player.card(request.cardid().cardwid());
    if (request.idx() < 0 || request.idx() >= openSlots(player) || cureInSlot(player, request.idx()))
        refuse("這個治療位無法使用");
    // The second test keeps one card from filling two slots.
    if (card.hp() >= card.maxhp() || isInCure(player, card.wid())) refuse("這名武將不需要治療");
    player.pay(kGold, cureGold(card));
    cs::CureRecord& cure = *player.state<state::Infirmary>().add_cures();
    cure.set_idx(request.idx());
    cure.set_id(card.id());
    cure.set_wid(card.wid());
    cure.set_endtime(player.now() + cureSeconds(player, card));
    player.record(Deed::Cure);
    list(player, request, answer);
}

/// A cure that has ended by itself meanwhile costs no coin.
void quicken(Player& player, const cs::CsCardCureReq& request, cs::CsCardCureRes& answer) {
    if (cs::CureRecord* cure = cureInSlot(player, request.idx())) {
        if (cure->wid() != request.cardid().cardwid()) refuse(kBadRequestTip);
        player.pay(kCureCoin, 1);
        cure->set_endtime(player.now());
        // Without this pass the answer would still list the cure just paid for.
        dischargeTheHealed(player);
    }
    list(player, request, answer);
}

void buySlot(Player& player, const cs::CsCardCureReq& request, cs::CsCardCureRes& answer) {
    auto& infirmary = player.state<state::Infirmary>();
    if (infirmary.bought_slots() >= kSlotsForSale) refuse("治療位已全部開啟");
    // Raised before paying because the price follows the new count: 100, 200, 300, then 400
    // diamonds.
    infirmary.set_bought_slots(infirmary.bought_slots() + 1);
    player.pay(kDiamond, int64_t{kSlotPriceStep} * infirmary.bought_slots());
    list(player, request, answer);
}

}  // namespace

bool isInCure(Player& player, int64_t wid) {
    const auto& cures = player.state<state::Infirmary>().cures();
    return std::ranges::find(cures, wid, &cs::CureRecord::wid) != cures.end();
}

void installCure(Registry& on) {
    on.operation(cs::CLT_CARD_CURE_ALL, list);
    on.operation(cs::CLT_CARD_CURE_START, start);
    on.operation(cs::CLT_CARD_CURE_QUICK, quicken);
    on.operation(cs::CLT_CARD_CURE_ADD_GRID, buySlot);
    on.hooks.tick.push_back(dischargeTheHealed);
    on.hooks.holdsCard.push_back(isInCure);
}

}  // namespace devserver
