#pragma once

#include <vector>

namespace db {
struct EffectDef;
struct SkillDef;
}  // namespace db

namespace game {

enum class FightPhase { PLOT = 2, PHY = 3, PHYAGAIN = 4, CATCH = 5, CATCH2 = 6 };
enum class AttackType { NORMAL = 1, CRIT = 2, CUT = 3, MISS = 4, BUFF = 99 };
enum class FightSide { PLAYER_SIDE = 0, MONSTER_SIDE = 1 };

constexpr FightSide opponentOf(FightSide side) {
    return side == FightSide::PLAYER_SIDE ? FightSide::MONSTER_SIDE : FightSide::PLAYER_SIDE;
}

/// What one action does to one card.
struct HurtTarget {
    AttackType type = AttackType::NORMAL;
    FightSide side = FightSide::MONSTER_SIDE;
    int idx = 0;  ///< the slot on that side, from 0
    int hp = 0;   ///< taken off the card
    int buffId = 0;
};

/// One attacker using one skill. It has been checked: its cards exist, and so do its rows.
struct Hurt {
    FightSide side;
    int attkidx;
    const db::SkillDef* skill;
    const db::EffectDef* effect;
    std::vector<HurtTarget> targets;
    bool isCut;  ///< a perfect attack
};

}  // namespace game
