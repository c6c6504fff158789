/*
 * Plays out a fight between two armies and appends what happens to protobuf actions. A `Fight`
 * owns both armies and lowers their HP in place, so calls build on one another: `melee` comes
 * before `chase`, while `grade` and `mvp` read the state of the moment. In an ordinary turn
 * `skillFor` decides whether a fighter acts, `strike` picks the targets and applies the limits of
 * the rules, and `wound` takes the HP and writes the entry. The random source is shared with the
 * caller, so reordering the draws changes the outcome.
 */
#include "devserver/features/battle/Fight.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "db/BattleTables.h"

namespace devserver {

namespace {

constexpr int kBaseHitPercent = 90;
constexpr int kLeastHitPercent = 30;
constexpr double kCritFactor = 1.5;
constexpr double kCutFactor = 2.5;
constexpr double kFirstStrikeFactor = 1.05;
constexpr double kDamageSpread = 0.08;

/// A stratagem also heartens one of its side, whose blows then hurt more.
constexpr int kHeartenBuff = 1;
constexpr double kHeartenBonus = 0.1;

/// A hit takes at most this part of what a sheltered card has left.
constexpr int kShelteredDivisor = 6;

constexpr double kCompleteVictoryLoss = 0.1;
constexpr double kHeavyDefeatMargin = 0.3;

int total(const Army& army, int Fighter::*value) {
    return std::accumulate(army.begin(), army.end(), 0, [&](int sum, const Fighter& one) { return sum + one.*value; });
}

int opponentOf(int side) {
    return 1 - side;
}

}  // namespace

// The 1 added to both totals keeps the division defined when nobody can scout, which then gives an
// even chance. Totals of 30 against 10 give 31 / 42, about 0.74.
bool scout(const Army& attackers, const Army& defenders, engine::Random& random) {
    const double own = total(attackers, &Fighter::scout) + 1;
    const double other = total(defenders, &Fighter::scout) + 1;
    return random.chance(own / (own + other));
}

// The armies are moved into `sides_` first, and the starting HP and the size of `dealt_` are read
// from there. This relies on `sides_` being declared before them.
Fight::Fight(Army attackers, Army defenders, bool scouted, engine::Random& random, Rules rules)
    : sides_{std::move(attackers), std::move(defenders)},
      startingHp_{total(sides_[kAttackers], &Fighter::hp), total(sides_[kDefenders], &Fighter::hp)},
      dealt_(sides_[kAttackers].size()),
      firstSide_(scouted ? kAttackers : kDefenders),
      random_(random),
      rules_(rules) {}

void Fight::melee(Actions& actions) {
    stratagems(firstSide_, actions);
    stratagems(opponentOf(firstSide_), actions);
    round(cs::Hurt::PHY, actions);
    round(cs::Hurt::PHYAGAIN, actions);
}

void Fight::chase(Actions& actions) {
    if (rules_ == Rules::Staged) {
        finishOff(actions);
        return;
    }
    round(cs::Hurt::CATCH, actions);
    round(cs::Hurt::CATCH2, actions);
}

Grade Fight::grade() const {
    // A fallen attacking side is settled before any share is computed, so `shareLost` is not asked
    // about an empty army, whose starting HP would be 0. The defenders' share is likewise taken
    // only while one of them stands.
    if (!stands(kAttackers)) return kCompleteDefeat;
    const double lost = shareLost(kAttackers);
    if (!stands(kDefenders)) {
        const bool unscathed = lost <= kCompleteVictoryLoss && std::ranges::all_of(attackers(), &Fighter::alive);
        return unscathed ? kCompleteVictory : kVictory;
    }
    // With both sides standing, the shares of HP lost are compared. Having lost 0.5 against the
    // enemy's 0.3 is 0.2 behind, a narrow defeat; from 0.3 behind it is a heavy one. Under rules
    // other than `Open` the result stays a narrow victory.
    const double behind = lost - shareLost(kDefenders);
    if (behind <= 0 || rules_ != Rules::Open) return kNarrowVictory;
    return behind < kHeavyDefeatMargin ? kNarrowDefeat : kHeavyDefeat;
}

int Fight::mvp() const {
    // A tie goes to the lowest slot, because `max_element` returns the first of equal values.
    const auto best = std::ranges::max_element(dealt_);
    return best == dealt_.end() || *best == 0 ? -1 : static_cast<int>(best - dealt_.begin());
}

bool Fight::stands(int side) const {
    return std::ranges::any_of(sides_[side], &Fighter::alive);
}

double Fight::shareLost(int side) const {
    return 1 - static_cast<double>(total(sides_[side], &Fighter::hp)) / startingHp_[side];
}

// True under `Grazing` until the attackers' total HP first drops. It is asked again for each hit,
// so the special treatment ends in the middle of a round.
bool Fight::owesWound() const {
    return rules_ == Rules::Grazing && total(attackers(), &Fighter::hp) == startingHp_[kAttackers];
}

void Fight::stratagems(int side, Actions& actions) {
    for (int slot = 0; slot < std::ssize(sides_[side]); ++slot) {
        const Turn turn{cs::Hurt::PLOT, side, slot};
        const db::SkillDef* skill = skillFor(turn);
        if (!skill) continue;
        cs::Hurt& action = beginAction(turn, *skill, actions);
        strike(turn, *skill, action);

        // The fighter who has just acted is alive and weighs at least 1, so there is always an
        // ally to draw, possibly herself. Bonuses add up, 1 to 1.1 to 1.2, and count for blows but
        // not for chases.
        const int ally = pickTargets(side, 1).front();
        sides_[side][ally].bladeDealt += kHeartenBonus;
        cs::HurtTarget& buff = *action.add_list();
        buff.set_attktype(cs::HurtTarget::BUFF);
        buff.set_side(side);
        buff.set_idx(ally);
        buff.set_buffid(kHeartenBuff);
    }
}

void Fight::round(cs::Hurt::FightPhase phase, Actions& actions) {
    // The sides alternate slot by slot, up to the longer army's size; `skillFor` passes over a
    // slot that the shorter one lacks.
    const auto slots = std::max(std::ssize(attackers()), std::ssize(defenders()));
    for (int slot = 0; slot < slots; ++slot) {
        for (const int side : {firstSide_, opponentOf(firstSide_)}) {
            const Turn turn{phase, side, slot};
            if (const db::SkillDef* skill = skillFor(turn)) strike(turn, *skill, beginAction(turn, *skill, actions));
        }
    }
}

/// Null when the turn passes without an action.
const db::SkillDef* Fight::skillFor(const Turn& turn) {
    if (turn.slot >= std::ssize(sides_[turn.side]) || !stands(opponentOf(turn.side))) return nullptr;
    const Fighter& fighter = sides_[turn.side][turn.slot];
    if (!fighter.alive()) return nullptr;
    switch (turn.phase) {
        case cs::Hurt::PLOT: return fighter.stratagem;
        // The expected number of chases is spread over two rounds: 1.4 asks for a chance of 1.4
        // here and of 0.4 in the next.
        case cs::Hurt::CATCH: return random_.chance(fighter.chases) ? fighter.chase : nullptr;
        case cs::Hurt::CATCH2: return random_.chance(fighter.chases - 1) ? fighter.chase : nullptr;
        default: return fighter.blow;
    }
}

cs::Hurt& Fight::beginAction(const Turn& turn, const db::SkillDef& skill, Actions& actions) const {
    cs::Hurt& action = *actions.Add();
    action.set_phase(turn.phase);
    action.set_attkside(turn.side);
    action.set_attkidx(turn.slot);
    action.set_skillid(skill.skillid);
    action.set_skilllvl(skill.lv);
    return action;
}

void Fight::strike(const Turn& turn, const db::SkillDef& skill, cs::Hurt& action) {
    const int targetSide = opponentOf(turn.side);
    for (const int slot : pickTargets(targetSide, skill.val)) {
        const Fighter& target = sides_[targetSide][slot];
        const auto type = rollHit(turn, target);
        int hp = damage(turn, skill, target, type);
        // Integer division keeps a sheltered card standing: with 30 HP left she loses at most 5,
        // and with 5 left nothing, which is then reported as a miss.
        if (rules_ != Rules::Open && targetSide == kAttackers) hp = std::min(hp, target.hp / kShelteredDivisor);
        const bool leaderLasts = rules_ == Rules::Staged || owesWound();
        // The leader in slot 0 keeps at least 1 HP. This cap reads her present HP, so it has to be
        // applied to every hit.
        if (leaderLasts && targetSide == kDefenders && slot == 0) hp = std::min(hp, target.hp - 1);
        wound(turn, slot, hp == 0 ? cs::HurtTarget::MISS : type, hp, action);
    }
}

// Calls `wound` directly, past the caps in `strike`, so that the leader can fall at last. The
// attacker in slot 0 must have a chase skill, and is credited with all the damage.
void Fight::finishOff(Actions& actions) {
    const Turn turn{cs::Hurt::CATCH, kAttackers, 0};
    cs::Hurt& action = beginAction(turn, *attackers().front().chase, actions);
    for (int slot = 0; slot < std::ssize(defenders()); ++slot) {
        if (defenders()[slot].alive()) wound(turn, slot, cs::HurtTarget::CUT, defenders()[slot].hp, action);
    }
}

/// Up to `count` different living fighters, drawn by their weights.
std::vector<int> Fight::pickTargets(int side, int count) {
    std::vector<int> weights;
    for (const Fighter& fighter : sides_[side])
        weights.push_back(fighter.alive() ? std::max(1, fighter.targetWeight) : 0);
    std::vector<int> slots;
    for (int left = std::accumulate(weights.begin(), weights.end(), 0); left > 0 && std::ssize(slots) < count;) {
        int slot = 0;
        // Walks the weights until the roll falls inside one. With weights 100, 0 and 50, a roll of
        // 120 leaves 20 after slot 0, passes the fallen slot 1 and stops at slot 2. The drawn
        // weight then becomes 0, so no slot comes up twice.
        for (int roll = random_.between(1, left); roll > weights[slot]; ++slot) roll -= weights[slot];
        left -= std::exchange(weights[slot], 0);
        slots.push_back(slot);
    }
    return slots;
}

cs::HurtTarget::AttackType Fight::rollHit(const Turn& turn, const Fighter& target) {
    if (turn.phase == cs::Hurt::PLOT || (turn.side == kDefenders && owesWound())) return cs::HurtTarget::NORMAL;
    const Fighter& fighter = sides_[turn.side][turn.slot];
    const int hitPercent = std::max(kLeastHitPercent, kBaseHitPercent + fighter.hit - target.dodge);
    if (random_.between(1, 100) > hitPercent) return cs::HurtTarget::MISS;
    // A cut is rolled before a crit, so the crit chance covers only the hits that are not cuts:
    // 0.2 and 0.5 make 20% cuts and 40% crits.
    if (random_.chance(fighter.cutChance)) return cs::HurtTarget::CUT;
    return random_.chance(fighter.critChance) ? cs::HurtTarget::CRIT : cs::HurtTarget::NORMAL;
}

int Fight::damage(const Turn& turn, const db::SkillDef& skill, const Fighter& target, cs::HurtTarget::AttackType type) {
    if (type == cs::HurtTarget::MISS) return 0;
    const Fighter& fighter = sides_[turn.side][turn.slot];
    // The comparison needs the two chase phases to be numbered above the blow phases.
    const double dealt = turn.phase >= cs::Hurt::CATCH ? fighter.chaseDealt : fighter.bladeDealt;
    double power = turn.phase == cs::Hurt::PLOT ? fighter.intellect * fighter.stratagemDealt * target.stratagemTaken
                                                : fighter.force * dealt * target.bladeTaken;
    if (type == cs::HurtTarget::CRIT) power *= kCritFactor;
    if (type == cs::HurtTarget::CUT) power *= kCutFactor;
    if (turn.side == firstSide_) power *= kFirstStrikeFactor;
    power *= random_.real(1 - kDamageSpread, 1 + kDamageSpread);
    // Defence 100 halves the damage that defence 0 would let through. A power of 300 with a skill
    // of 80 percent against defence 60 gives 300 * 80 / 160 = 150. A hit does at least 1, since 0
    // would be shown as a miss.
    return std::max(1, static_cast<int>(std::lround(power * skill.percent / (100 + target.defence))));
}

void Fight::wound(const Turn& turn, int slot, cs::HurtTarget::AttackType type, int hp, cs::Hurt& action) {
    const int side = opponentOf(turn.side);
    Fighter& target = sides_[side][slot];
    // HP stops at 0 and the attacker is credited with what was really taken, but the entry keeps
    // the full damage: 50 against 30 HP left credits 30 and reports 50.
    const int taken = std::min(hp, target.hp);
    target.hp -= taken;
    if (turn.side == kAttackers) dealt_[turn.slot] += taken;

    cs::HurtTarget& entry = *action.add_list();
    entry.set_attktype(type);
    entry.set_side(side);
    entry.set_idx(slot);
    entry.set_hp(hp);
}

}  // namespace devserver
