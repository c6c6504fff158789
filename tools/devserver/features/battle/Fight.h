#pragma once

#include <array>

#include "devserver/features/battle/Army.h"
#include "engine/base/Random.h"
#include "proto/battle.pb.h"

namespace devserver {

/// The `Star` of an answer.
enum Grade : int { kCompleteVictory = 1, kVictory, kNarrowVictory, kNarrowDefeat, kHeavyDefeat, kCompleteDefeat };

constexpr bool isVictory(int grade) {
    return grade <= kNarrowVictory;
}

/// Whether the attackers find their enemy first. The side that does strikes first, and a little harder.
bool scout(const Army& attackers, const Army& defenders, engine::Random& random);

/// A fight between the player's side and another: `melee`, then `chase` if it is wanted, then `grade`.
class Fight {
public:
    using Actions = google::protobuf::RepeatedPtrField<cs::Hurt>;

    enum class Rules {
        Open,
        Sheltered,  ///< the player's cards cannot fall, and cannot lose
        Grazing,    ///< sheltered; until it has dealt a wound the enemy never misses and its leader cannot fall
        Staged,     ///< sheltered; the enemy's leader lasts until the chase, which ends with one perfect attack
    };

    Fight(Army attackers, Army defenders, bool scouted, engine::Random& random, Rules rules = Rules::Open);

    /// Appends a round of stratagems and two of blows.
    void melee(Actions& actions);
    /// Appends the chase, which is empty once a side has fallen.
    void chase(Actions& actions);

    /// For the attackers, as the fight stands.
    Grade grade() const;
    /// The slot of the attacker who has dealt the most damage, or -1 when none has dealt any.
    int mvp() const;
    const Army& attackers() const { return sides_[kAttackers]; }
    const Army& defenders() const { return sides_[kDefenders]; }

private:
    static constexpr int kAttackers = cs::Hurt::PLAYER_SIDE;
    static constexpr int kDefenders = cs::Hurt::MONSTER_SIDE;

    struct Turn {
        cs::Hurt::FightPhase phase;
        int side;
        int slot;
    };

    bool stands(int side) const;
    double shareLost(int side) const;
    bool owesWound() const;

    void stratagems(int side, Actions& actions);
    void round(cs::Hurt::FightPhase phase, Actions& actions);
    const db::SkillDef* skillFor(const Turn& turn);
    cs::Hurt& beginAction(const Turn& turn, const db::SkillDef& skill, Actions& actions) const;
    void strike(const Turn& turn, const db::SkillDef& skill, cs::Hurt& action);
    void finishOff(Actions& actions);

    std::vector<int> pickTargets(int side, int count);
    cs::HurtTarget::AttackType rollHit(const Turn& turn, const Fighter& target);
    int damage(const Turn& turn, const db::SkillDef& skill, const Fighter& target, cs::HurtTarget::AttackType type);
    void wound(const Turn& turn, int slot, cs::HurtTarget::AttackType type, int hp, cs::Hurt& action);

    std::array<Army, 2> sides_;
    std::array<int, 2> startingHp_;
    std::vector<int> dealt_;  ///< by each attacker
    int firstSide_;
    engine::Random& random_;
    Rules rules_;
};

}  // namespace devserver
