/*
 * Turns cards and monsters into the fighters of a battle, folding stunts, evolution, skills and
 * formation into plain numbers and multipliers. Cards are converted as a team, because some stunts
 * help all members, while monsters grow from base values by level. A formation is applied last, to
 * the finished army. Rates in the tables are whole numbers and are scaled to fractions here.
 */
#include "devserver/features/battle/Army.h"

#include "db/BattleTables.h"
#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/GrowthTables.h"
#include "db/ManorTables.h"
#include "devserver/Player.h"

namespace devserver {

namespace {

constexpr double kPercent = 0.01;
constexpr double kTenthPercent = 0.001;
constexpr double kHundredthPercent = 0.0001;

enum SkillSlot { kBlow, kChase, kStratagem };

int stuntRate(const cs::CardRecord& card, StuntGroup group) {
    int rate = 0;
    for (const cs::CardStunt& learnt : card.ones()) {
        const db::StuntDef& stunt = rowOf(db::stuntDef, learnt.id());
        if (stunt.groupId == static_cast<int>(group)) rate += stunt.rate;
    }
    return rate;
}

int stuntRate(const std::vector<cs::CardRecord>& cards, StuntGroup group) {
    int rate = 0;
    for (const cs::CardRecord& card : cards) rate += stuntRate(card, group);
    return rate;
}

template <class Slots>
void learnSkills(Fighter& fighter, const Slots& ids, const Slots& levels) {
    const auto skill = [&](SkillSlot slot) {
        // An id of zero means no skill in that slot; it gives a null pointer and skips the table
        // lookup.
        return ids[slot] == 0 ? nullptr : &rowOf(db::skillDef, db::skillKey(ids[slot], levels[slot]));
    };
    fighter.blow = skill(kBlow);
    fighter.chase = skill(kChase);
    fighter.stratagem = skill(kStratagem);
}

Fighter fighterOf(const cs::CardRecord& card, const std::vector<cs::CardRecord>& team) {
    using enum StuntGroup;
    const db::CardDef& kind = rowOf(db::cardDef, card.id());
    const auto own = [&](StuntGroup group) { return stuntRate(card, group) * kHundredthPercent; };
    // Rows are keyed one above the card's level, so a card at level 0 reads row 1.
    const db::CardEvolveLevelDef& evolved = rowOf(db::cardEvolveLevelDef, card.evolvelvl() + 1);
    // Bonuses add up: a team rate of 500 and a damageAdd of 10 give 1 + 0.05 + 0.10 = 1.15, and
    // the card's own blade rate of 300 makes that 1.18.
    const double dealt = 1 + stuntShare(team, TeamDamage) + evolved.damageAdd * kPercent;
    // Team and evolution reductions are subtracted, but the card's own multiplies what remains:
    // 0.85 with an own rate of 2000 becomes 0.85 * 0.8 = 0.68.
    const double taken = 1 - stuntShare(team, TeamLessDamage) - evolved.damageDec * kPercent;
    Fighter fighter{
        .kind = card.id(),
        .hp = card.hp(),
        .force = card.wuli() + stuntRate(team, TeamForce),
        .intellect = card.zhili() + stuntRate(team, TeamIntellect),
        .defence = card.fangyu(),
        .dodge = card.shanbi(),
        .hit = card.mingzhong(),
        .scout = card.zhancha() + stuntRate(team, TeamScout),
        .targetWeight = kind.atkweight,
        .critChance = card.xingyun() * kHundredthPercent,
        .cutChance = card.zhan() * kHundredthPercent,
        .chases = card.zhuiji() * kTenthPercent,
        .bladeDealt = dealt + own(BladeDamage),
        .stratagemDealt = dealt + own(StratagemDamage),
        .chaseDealt = dealt + stuntRate(card, ChaseDamage) * kTenthPercent,
        .bladeTaken = taken * (1 - own(LessBladeDamage)),
        .stratagemTaken = taken * (1 - own(LessStratagemDamage)),
    };
    learnSkills(fighter, kind.skillid, kind.skilllv);
    return fighter;
}

Fighter fighterOf(const db::MonDef& kind, int level) {
    // Growth counts in hundredths for each level above the first: base 200 with growth 50 gives
    // 200 + 50 * 10 / 100 = 205 at level 11. The integer division drops fractions.
    const auto grown = [level](int base, int growth) { return base + growth * (level - 1) / 100; };
    // Fields not named here, such as the damage multipliers, keep the defaults of Fighter.
    Fighter fighter{
        .kind = kind.id,
        .hp = grown(kind.hp, kind.hpXiu),
        .force = grown(kind.phy, kind.phyAdd),
        .intellect = grown(kind.sp, kind.spAdd),
        .defence = grown(kind.des, kind.desAdd),
        .dodge = kind.miss,
        .hit = kind.hit,
        .scout = kind.inv,
        .critChance = grown(kind.lucky, kind.xinyun) * kHundredthPercent,
        .cutChance = kind.cut * kHundredthPercent,
        .chases = grown(kind.chase, kind.zhuibei) * kTenthPercent,
    };
    learnSkills(fighter, kind.skill, kind.skilllv);
    return fighter;
}

}  // namespace

Army armyOf(const std::vector<cs::CardRecord>& cards) {
    Army army;
    // The whole list goes along as the team, so a card's team stunts help the card itself too.
    for (const cs::CardRecord& card : cards) army.push_back(fighterOf(card, cards));
    return army;
}

Army monstersOf(const db::TollgateDef& node) {
    Army army;
    for (size_t place = 0; place < node.monsterid.size(); ++place) {
        if (node.monsterid[place] == 0) continue;
        army.push_back(fighterOf(rowOf(db::monDef, node.monsterid[place]), node.monsterlv[place]));
    }
    // Monsters get the formation's bonus at level 0, and a layout of 0 leaves them without one.
    takeFormation(army, node.layout, 0);
    return army;
}

// Adds to the present values, so a second call on the same army would stack the bonuses. Formation
// 0 means none; other numbers out of range are refused before the lookup.
void takeFormation(Army& army, int formation, int level) {
    if (formation == 0) return;
    if (formation < 0 || formation > kFormations) refuse(kBadRequestTip);
    const db::BuildingLineupDef& bonus = rowOf(db::buildingLineupDef, db::lineUpKey(formation, level));
    for (Fighter& fighter : army) {
        for (double* dealt : {&fighter.bladeDealt, &fighter.stratagemDealt, &fighter.chaseDealt}) {
            *dealt += bonus.hurtAdd * kPercent;
        }
        fighter.dodge += bonus.miss;
        fighter.defence += bonus.defense;
        fighter.hit += bonus.hit;
        fighter.critChance += bonus.luck * kHundredthPercent;
    }
}

int formationLevel(Player& player, int formation) {
    const auto& levels = player.account().formation_levels();
    // Formation 1 is at index 0. A number outside the list gives level 0 instead of a refusal, as
    // the range check is in takeFormation.
    return formation >= 1 && formation <= levels.size() ? levels[formation - 1] : 0;
}

double stuntShare(const std::vector<cs::CardRecord>& cards, StuntGroup group) {
    // Rates are in hundredths of a percent, so a total of 250 gives 0.025.
    return stuntRate(cards, group) * kHundredthPercent;
}

}  // namespace devserver
