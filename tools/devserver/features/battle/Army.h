#pragma once

#include <vector>

#include "proto/common.pb.h"

namespace db {
struct SkillDef;
struct TollgateDef;
}  // namespace db

namespace devserver {

class Player;

/// A card or a monster as it fights. Shares and chances run from 0 to 1.
struct Fighter {
    int kind = 0;  ///< card or monster id
    int hp = 0;
    int force = 0;
    int intellect = 0;
    int defence = 0;
    int dodge = 0;
    int hit = 0;
    int scout = 0;
    int targetWeight = 100;
    double critChance = 0;
    double cutChance = 0;
    double chases = 0;  ///< the expected number of chase attacks

    // What her damage is multiplied by, when she deals it and when she takes it.
    double bladeDealt = 1;
    double stratagemDealt = 1;
    double chaseDealt = 1;
    double bladeTaken = 1;
    double stratagemTaken = 1;

    // Null for a skill that she lacks.
    const db::SkillDef* blow = nullptr;
    const db::SkillDef* chase = nullptr;
    const db::SkillDef* stratagem = nullptr;

    bool alive() const { return hp > 0; }
};

/// One side of a fight, in slot order.
using Army = std::vector<Fighter>;

inline constexpr int kFormations = 5;

/// The cards at their present HP, with their evolve levels and their own and their team's stunts.
Army armyOf(const std::vector<cs::CardRecord>& cards);
/// The monsters of a node, without its empty places and in its formation.
Army monstersOf(const db::TollgateDef& node);

/// Adds the bonuses of a formation 1 to 5 at a level. Formation 0 is none; any other is refused.
void takeFormation(Army& army, int formation, int level);
/// The level to which the player has raised a formation.
int formationLevel(Player& player, int formation);

/// The groups of `stuntDef` that act in a fight or on its award, not on a card's attributes.
enum class StuntGroup {
    TeamGold = 1,
    LessBladeDamage = 4,
    TeamExperience = 5,
    LessStratagemDamage = 6,
    TeamScout = 7,
    ChaseDamage = 10,
    StratagemDamage = 14,
    TeamForce = 15,
    TeamIntellect = 16,
    TeamLessDamage = 17,
    TeamDamage = 20,
    BladeDamage = 21,
};

/// The share that the cards' stunts of a group add, for the groups whose rate is in hundredths of a percent.
double stuntShare(const std::vector<cs::CardRecord>& cards, StuntGroup group);

}  // namespace devserver
