/*
 * Works out a card's attributes from its level, training, additions, arms and stunts. attributesOf
 * sums them into an array indexed by Attribute, and updateAttributes writes that into the record.
 * The sums start from the tables each time, not from the record's old values, so repeated calls do
 * not pile up bonuses. Whoever changes the level, arms or stunts of a card must call
 * updateAttributes afterwards.
 */
#include "devserver/CardRules.h"

#include <algorithm>
#include <array>
#include <map>

#include "db/CardTables.h"
#include "db/EquipmentTables.h"
#include "db/GrowthTables.h"
#include "devserver/Refusal.h"

namespace devserver {

namespace {

constexpr int kMaxArmSlots = 4;
constexpr int kPointsPerStrenLevel = 2;

/// In the order of the attribute ids of breakthroughs, which count from 1.
enum Attribute { kHp, kForce, kIntellect, kDefence, kDodge, kScout, kLuck, kKill, kHit, kChase, kAttributeCount };
using Attributes = std::array<int, kAttributeCount>;

/// The order of `ArmDef::bonuses`.
constexpr std::array kArmAttributes{kHp, kForce, kIntellect, kDodge, kDefence, kHit, kScout, kKill, kLuck, kChase};

/// The stunt groups that add their rate to an attribute of their own card. The others act in fights.
const std::map<int, Attribute> kStuntAttributes{{2, kDefence}, {3, kDodge},      {8, kHp},     {9, kLuck}, {11, kForce},
                                                {12, kHit},    {13, kIntellect}, {18, kScout}, {19, kKill}};

// Growth is in hundredths per level, rounded once over all levels: base 100 with growth 250 is 107
// at level 4. Level 1 gives the base. The values must stand in the order of Attribute.
Attributes attributesAtLevel(const db::CardDef& kind, int level) {
    const auto grown = [level](int base, int growth) { return base + growth * (level - 1) / 100; };
    return {grown(kind.hp, kind.hpXiu),
            grown(kind.phy, kind.phyAdd),
            grown(kind.sp, kind.spAdd),
            grown(kind.des, kind.desAdd),
            kind.miss,
            grown(kind.inv, kind.zhenchaXiu),
            grown(kind.lucky, kind.xinyunXiu),
            grown(kind.cut, kind.zhanXiu),
            kind.hit,
            grown(kind.chase, kind.zhuibeiXiu)};
}

Attributes attributesOf(const cs::CardRecord& card, const db::CardDef& kind) {
    Attributes values = attributesAtLevel(kind, card.lvl());
    values[kForce] += kPointsPerStrenLevel * card.stren().wulilvl();
    values[kIntellect] += kPointsPerStrenLevel * card.stren().zhililvl();
    values[kDefence] += kPointsPerStrenLevel * card.stren().fangyulvl();
    for (size_t slot = 0; slot < kind.activeAddAttrID.size(); ++slot) {
        // Bit n of the flag switches on addition n, so a flag of 5 takes slots 0 and 2. The ids
        // count from 1, and at() throws for one outside the attributes.
        if (card.flag() & (1 << slot)) values.at(kind.activeAddAttrID[slot] - 1) += kind.activeAddAttrVal[slot];
    }
    for (const cs::CardArm& worn : card.arms()) {
        const auto bonuses = rowOf(db::armDef, worn.arm().armid()).bonuses();
        // Arms list dodge before defence, unlike Attribute, so an index must go through
        // kArmAttributes.
        for (size_t i = 0; i < bonuses.size(); ++i) values[kArmAttributes[i]] += bonuses[i];
    }
    for (const cs::CardStunt& learnt : card.ones()) {
        const db::StuntDef& stunt = rowOf(db::stuntDef, learnt.id());
        const auto raised = kStuntAttributes.find(stunt.groupId);
        if (raised != kStuntAttributes.end()) values[raised->second] += stunt.rate;
    }
    return values;
}

}  // namespace

cs::CardRecord makeCard(int cardId, int level, int64_t wid) {
    cs::CardRecord card;
    card.set_id(cardId);
    card.set_wid(wid);
    card.set_lvl(level);
    updateAttributes(card);
    // Only after updateAttributes, which sets the maximum.
    card.set_hp(card.maxhp());
    return card;
}

void updateAttributes(cs::CardRecord& card) {
    const db::CardDef& kind = rowOf(db::cardDef, card.id());
    const Attributes values = attributesOf(card, kind);
    // Keeps the wound the same size: 70 of 100 becomes 90 when the maximum rises to 120. A falling
    // maximum leaves a living card at least 1, and a card at 0 stays there. This must come before
    // set_maxhp, as it needs the old maximum.
    if (card.hp() > 0) card.set_hp(std::max(1, card.hp() + values[kHp] - card.maxhp()));
    card.set_maxhp(values[kHp]);
    card.set_wuli(values[kForce]);
    card.set_zhili(values[kIntellect]);
    card.set_fangyu(values[kDefence]);
    card.set_shanbi(values[kDodge]);
    card.set_zhancha(values[kScout]);
    card.set_xingyun(values[kLuck]);
    card.set_zhan(values[kKill]);
    card.set_mingzhong(values[kHit]);
    card.set_zhuiji(values[kChase]);
    card.set_maxarmnum(std::clamp(kind.star, 1, kMaxArmSlots));
}

void addCardExp(cs::CardRecord& card, int exp) {
    const int limit = rowOf(db::cardDef, card.id()).lvMax;
    // Gives 0 at the card's highest level, which ends the loop below and spares a look for a
    // further row.
    const auto needed = [&] { return card.lvl() < limit ? rowOf(db::cardlvlDef, card.lvl()).maxExp : 0; };
    exp += card.exp();
    // One gain may bring several levels. If the next ones need 100, 150 and 300, a card with 20
    // that gains 260 rises by two and keeps 30.
    while (needed() > 0 && exp >= needed()) {
        exp -= needed();
        card.set_lvl(card.lvl() + 1);
    }
    // At the highest level the remainder is dropped.
    card.set_exp(needed() > 0 ? exp : 0);
    updateAttributes(card);
}

int groupOf(const cs::CardRecord& card) {
    return rowOf(db::cardDef, card.id()).groupid;
}

cs::TeamCard teamEntry(const cs::CardRecord& card) {
    cs::TeamCard entry;
    entry.set_wid(card.wid());
    entry.set_id(card.id());
    return entry;
}

}  // namespace devserver
