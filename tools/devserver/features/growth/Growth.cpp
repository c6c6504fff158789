/*
 * Raises single cards in five ways: strengthening by feeding other cards, training with scrolls,
 * evolving, learning stunts and breaking through. Handlers check the request, take the payment or
 * the material cards, then change the card's record. Where a change bears on the card's
 * attributes, updateAttributes follows it. The ways are linked: evolving alternates between
 * trainEvolving and upgrade, and an upgrade can demand a number of breakthroughs, which
 * breakThrough stores as bits in the card's flag.
 */
#include <array>
#include <bit>
#include <cmath>

#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/GrowthTables.h"
#include "devserver/CardRules.h"
#include "devserver/Registry.h"
#include "proto/growth.pb.h"

namespace devserver {
namespace {

constexpr int kMostMaterials = 20;

constexpr int kTrainingGoldPerLevel = 25;
constexpr int kExpertGoldFactor = 3;
constexpr int kExpertExpFactor = 4;
constexpr int kLeastTrainingExp = 100;

// Prices lie in pairs, gold at 52 + 2 * quality and crystal right behind it; quality 5 reads 62
// and 63.
constexpr int kEvolvePriceConstants = 52;
constexpr int kHighestPricedQuality = 5;

constexpr int kStuntLevel = 10;
constexpr int kMostStunts = 5;
constexpr int kBreakthroughs = 3;

const db::CardDef& kindOf(const cs::CardRecord& card) {
    return rowOf(db::cardDef, card.id());
}

// One strengthened attribute: its level and the experience gathered towards the next.
struct Track {
    int level;
    int exp;
};

// Carries experience over several levels. If levels 1 and 2 need 100 and 150, a track at level 1
// with 80 that gains 200 ends at level 3 with 30. At the cap, what is left over is dropped.
Track climb(Track track, int gain, int cap) {
    track.exp += gain;
    while (track.level < cap && track.exp >= rowOf(db::cardStrenDef, track.level).exp) {
        track.exp -= rowOf(db::cardStrenDef, track.level++).exp;
    }
    if (track.level >= cap) track.exp = 0;
    return track;
}

void strengthen(Player& player, const cs::CsCardStrenReq& request, cs::CsCardStrenRes& answer) {
    cs::CardRecord& card = player.card(request.strencard().cardwid());
    if (request.stuffcards().empty() || request.stuffcards_size() > kMostMaterials) refuse(kBadRequestTip);
    const db::CardDef& kind = kindOf(card);
    cs::CardStren& stren = *card.mutable_stren();
    Track force{stren.wulilvl(), stren.wuliexp()};
    Track intellect{stren.zhililvl(), stren.zhiliexp()};
    Track defence{stren.fangyulvl(), stren.fangyuexp()};
    // One track below its limit is enough to go on; materials then add nothing to the tracks that
    // are full.
    if (force.level >= kind.wuliLvLimit && intellect.level >= kind.zhiliLvLimit && defence.level >= kind.fangyuLvLimit)
        refuse("這名武將已強化到上限");

    for (const cs::CardRef& ref : request.stuffcards()) {
        // A card used as its own material would be consumed while it is being improved.
        if (ref.cardwid() == card.wid()) refuse(kBadRequestTip);
        // This refers to the table row of the kind, not to the owned card, so it can still be read
        // after the card is consumed.
        const db::CardDef& material = kindOf(player.card(ref.cardwid()));
        player.consumeCard(ref.cardwid());
        force = climb(force, material.wuliExp, kind.wuliLvLimit);
        intellect = climb(intellect, material.zhiliExp, kind.zhiliLvLimit);
        defence = climb(defence, material.fangyuExp, kind.fangyuLvLimit);
    }
    stren.set_wulilvl(force.level);
    stren.set_wuliexp(force.exp);
    stren.set_zhililvl(intellect.level);
    stren.set_zhiliexp(intellect.exp);
    stren.set_fangyulvl(defence.level);
    stren.set_fangyuexp(defence.exp);
    updateAttributes(card);
    player.record(Deed::Strengthen);
    *answer.mutable_stuffcards() = request.stuffcards();
}

// Expert training costs three times the gold and yields four times the experience. At level 20 it
// costs 25 * 3 * 20 = 1500 gold, or 1350 with a VIP cut of 10 percent, plus one advanced scroll.
void train(Player& player, const cs::CardXlReq& request, cs::CardXlRes& answer) {
    cs::CardRecord& card = player.card(request.cardwid());
    if (card.lvl() >= kindOf(card).lvMax) refuse("這名武將已達最高等級");
    const bool isExpert = request.gaoji() != 0;
    const auto* vip = db::vipDef.find(player.base().viplvl());
    const double factor = (100 - (vip ? vip->cardStrenCost : 0)) / 100.0;
    const int gold = kTrainingGoldPerLevel * (isExpert ? kExpertGoldFactor : 1) * card.lvl();
    player.pay(kGold, static_cast<int64_t>(gold * factor));
    player.pay(isExpert ? kAdvancedScroll : kTrainingScroll, 1);

    // An eighth of the level's experience, but at least 100: a level of 4000 gives 500, or 2000 in
    // expert training.
    const int exp = std::max(kLeastTrainingExp, rowOf(db::cardlvlDef, card.lvl()).maxExp / 8);
    answer.set_exp(exp * (isExpert ? kExpertExpFactor : 1));
    addCardExp(card, answer.exp());
    player.record(Deed::Train);
}

// The count of upgrades done is also the index of the next one's level. With levels 5 and 10 and
// one upgrade done, the next is due at exactly 10. The equality suffices because trainEvolving
// refuses to go on while an upgrade is due, so the level cannot run past it.
bool isUpgradeDue(const cs::CardRecord& card) {
    const std::vector<int> levels = db::evolveUpgradeLevels();
    return card.evolveupgrade() < std::ssize(levels) && card.evolvelvl() == levels[card.evolveupgrade()];
}

void trainEvolving(Player& player, const cs::CardEvolveReq& request, cs::CardEvolveRsp&) {
    cs::CardRecord& card = player.card(request.wid());
    const db::CardDef& kind = kindOf(card);
    if (isUpgradeDue(card)) refuse("請先完成進階");
    const std::vector<int> levels = db::evolveUpgradeLevels();
    if (kind.evolveCardId == 0 || kind.quality > kHighestPricedQuality || levels.empty() ||
        card.evolvelvl() >= levels.back())
        refuse("已經蛻變到最高級");
    player.pay(kGold, db::constant(kEvolvePriceConstants + 2 * kind.quality));
    player.pay(kCrystal, db::constant(kEvolvePriceConstants + 2 * kind.quality + 1));
    // A payment buys one point; the points start again from zero with each evolve level.
    card.set_evolveexp(card.evolveexp() + 1);
    if (card.evolveexp() >= rowOf(db::cardEvolveLevelDef, card.evolvelvl() + 1).exp) {
        card.set_evolveexp(0);
        card.set_evolvelvl(card.evolvelvl() + 1);
    }
    player.record(Deed::Evolve);
}

void upgrade(Player& player, const cs::CardEvolveReq& request, cs::CardEvolveRsp&) {
    cs::CardRecord& card = player.card(request.wid());
    const db::CardDef& kind = kindOf(card);
    // Bits set in the flag are finished breakthroughs, so popcount gives their number.
    if (!isUpgradeDue(card) || kind.evolveCardId == 0 || card.lvl() < kind.evolveMinLv ||
        std::popcount(static_cast<unsigned>(card.flag())) < kind.evolveMinBreakCount)
        refuse("尚未達到蛻變條件");
    player.pay(kind.evolveUpgradeCostID, kind.evolveUpgradeCostNum);
    card.set_evolveupgrade(card.evolveupgrade() + 1);
    // A final form would end the evolving, so it waits for the last upgrade.
    const bool isLast = card.evolveupgrade() == std::ssize(db::evolveUpgradeLevels());
    // A kind whose evolveCardId is 0 is a final form. If one comes next while upgrades remain, the
    // card keeps its present id and just the upgrade is counted.
    if (isLast || rowOf(db::cardDef, kind.evolveCardId).evolveCardId != 0) card.set_id(kind.evolveCardId);
    player.addToBook(card.id());
    updateAttributes(card);
}

int lockedCount(const cs::CardRecord& card) {
    return static_cast<int>(std::ranges::count(card.ones(), 1, &cs::CardStunt::lock));
}

/// By weight, among the stunts of which the card holds neither form.
int drawStunt(Player& player, const cs::CardRecord& card) {
    std::vector<int> lots;
    for (const db::StuntDef& stunt : db::stuntDef) {
        const auto isKin = [&](const cs::CardStunt& held) {
            return rowOf(db::stuntDef, held.id()).groupId == stunt.groupId;
        };
        // A stunt enters once per point of weight, so weights 3 and 1 make four lots and chances
        // of 3/4 and 1/4.
        if (std::ranges::none_of(card.ones(), isKin)) lots.insert(lots.end(), stunt.weight, stunt.id);
    }
    return player.random().pick(lots);
}

void describeStunts(const cs::CardRecord& card, cs::CardStuntRes& answer) {
    answer.set_cardwid(card.wid());
    *answer.mutable_ones() = card.ones();
}

// Redraws the unlocked stunts and may add one more. The price row follows the number of stunts
// held, and the payment is all crystal or, when that falls short, all diamonds.
void learnStunts(Player& player, const cs::CardStuntReq& request, cs::CardStuntRes& answer) {
    cs::CardRecord& card = player.card(request.cardwid());
    if (card.lvl() < kStuntLevel) refuse("武將達到10級才能學習特技");
    const db::StuntNumDef& price = rowOf(db::stuntNumDef, card.ones_size());
    // Counted in halves so that each lock adds half the price in whole numbers: a price of 30 with
    // one lock is 30 * 3 / 2 = 45.
    const int halves = 2 + lockedCount(card);
    if (player.stock(kCrystal) >= price.pebble * halves / 2) {
        player.pay(kCrystal, price.pebble * halves / 2);
    } else {
        player.pay(kDiamond, price.diamond * halves / 2);
    }

    // Taken before the erasing below, since it builds on the old size. A sucRate of 2500 means a
    // chance of 25 percent. With three stunts, one of them locked, a success gives 4: one stays
    // and three are drawn.
    const int count = std::min(kMostStunts, card.ones_size() + (player.random().between(1, 10000) <= price.sucRate));
    auto& ones = *card.mutable_ones();
    ones.erase(std::remove_if(ones.begin(), ones.end(), [](const auto& one) { return one.lock() == 0; }), ones.end());
    while (ones.size() < count) {
        // Drawn before the new entry is added, because drawStunt looks up the id of each stunt on
        // the card and an entry still without one would be among them.
        const int id = drawStunt(player, card);
        ones.Add()->set_id(id);
    }
    updateAttributes(card);
    player.record(Deed::LearnStunt);
    describeStunts(card, answer);
}

// Serves both operations: the message type decides the new state, so repeating a request leaves
// the lock as it is.
void lockOrUnlockStunt(Player& player, const cs::CardStuntReq& request, cs::CardStuntRes& answer) {
    cs::CardRecord& card = player.card(request.cardwid());
    if (request.idx() < 0 || request.idx() >= card.ones_size()) refuse(kBadRequestTip);
    card.mutable_ones(request.idx())->set_lock(request.msgtype() == cs::STUNT_OP_LOCK);
    if (lockedCount(card) > rowOf(db::stuntNumDef, card.ones_size()).maxLockNum) refuse("無法再鎖定更多特技");
    describeStunts(card, answer);
}

// Consumes a second card of the kind and level that the slot demands, and sets the slot's bit. A
// flag of 1 with slot 2 becomes 1 | 4 = 5.
void breakThrough(Player& player, const cs::CardActiveReq& request, cs::CardActiveRes&) {
    cs::CardRecord& card = player.card(request.cardwid());
    const int slot = request.idx();
    if (slot < 0 || slot >= kBreakthroughs) refuse(kBadRequestTip);
    if (card.flag() & (1 << slot)) refuse("這項突破已經啟動");
    const db::CardDef& kind = kindOf(card);
    const cs::CardRecord& material = player.card(request.usecardwid());
    if (material.wid() == card.wid() || material.id() != kind.activeID[slot] || material.lvl() < kind.activeLvl[slot])
        refuse("沒有啟動技能所需要的卡牌");
    player.pay(kGold, kind.activeUse[slot]);
    // The material refers to the card consumed here, so it is not read after this.
    player.consumeCard(material.wid());
    card.set_flag(card.flag() | 1 << slot);
    updateAttributes(card);
    // The quality goes along as the subject, by which SevenDay.cpp counts breakthroughs of good
    // cards.
    player.record(Deed::Breakthrough, kind.quality);
}

}  // namespace

// A handler entered by request serves its whole message type; those entered by operation share a
// type and are told apart by the code.
void installGrowth(Registry& on) {
    on.request(strengthen);
    on.request(train);
    on.operation(cs::CARD_EVOLVE_TYPE_EVOLVE, trainEvolving);
    on.operation(cs::CARD_EVOLVE_TYPE_UPGRADE, upgrade);
    on.operation(cs::STUNT_OP_LEARN, learnStunts);
    on.operation(cs::STUNT_OP_LOCK, lockOrUnlockStunt);
    on.operation(cs::STUNT_OP_UNLOCK, lockOrUnlockStunt);
    on.request(breakThrough);
}

}  // namespace devserver
