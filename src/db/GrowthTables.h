#pragma once

#include <vector>

#include "db/Table.h"

namespace db {

/// One strengthen level, shared by the three tracks.
struct CardStrenDef : Row {
    int lv = number("lv");
    int exp = number("exp");  ///< experience to the next level; 0 on the last
};

/// One evolve level, keyed by `lvl` + 1.
struct CardEvolveLevelDef : Row {
    int lvl = number("lvl");
    int exp = number("exp");              ///< evolve experience to the next level; 0 on the last
    int damageAdd = number("damageAdd");  ///< percent
    int damageDec = number("damageDec");  ///< percent
    std::string desc = text("desc");
    std::string evolveDesc = text("evolveDesc");              ///< the upgrade's condition, at levels 5, 8 and 10
    std::string evolveEffectDesc = text("evolveEffectDesc");  ///< what that upgrade brings
};

/// A stunt: 1-21 are basic, and 21 + g is the advanced form of g.
struct StuntDef : Row {
    int id = number("id");
    std::string name = text("name");
    std::string desc = text("desc");
    int icon = number("icon");
    int groupId = number("groupId");
    int rate = number("rate");      ///< size of the effect, in a unit that depends on the group
    int weight = number("weight");  ///< chance of being learnt
};

/// The price of stunt training for a card that holds `num` stunts.
struct StuntNumDef : Row {
    int num = number("num");
    int pebble = number("pebble");  ///< crystal
    int diamond = number("diamond");
    int maxLockNum = number("maxLockNum");
    int sucRate = number("sucRate");  ///< in ten-thousandths
};

extern const Table<CardStrenDef> cardStrenDef;
extern const Table<CardEvolveLevelDef> cardEvolveLevelDef;
extern const Table<StuntDef> stuntDef;
extern const Table<StuntNumDef> stuntNumDef;

/// The evolve levels at which the first, second and third upgrade fall due: those whose row gives an upgrade
/// condition. Client and server both read them here.
std::vector<int> evolveUpgradeLevels();

}  // namespace db
