#pragma once

#include "db/Table.h"

namespace db {

/// A building kind at one level, with the upgrade from that level.
struct BuildingDef : Row {
    int id = number("id");
    int type = number("type");  ///< 1 castle, 2 studio, 3 command, 4 stope
    int level = number("level");
    Numbers<3> costId = numbers<3>("costId");  ///< money ids; 0 leaves a slot empty
    Numbers<3> costNum = numbers<3>("costNum");
    int levelupTime = number("levelupTime");          ///< seconds; 0 on the last level
    int freeCollectTime = number("freeCollectTime");  ///< free levies or collections a day
    int minManorLevel = number("minManorLevel");
    int minRoleLevel = number("minRoleLevel");
};

/// A product of the studio.
struct BuildingForgeDef : Row {
    int id = number("id");
    int buildingid = number("buildingid");  ///< the studio level that offers it
    int attrId = number("attrId");          ///< money id of what is made
    int attrNum = number("attrNum");
    Numbers<2> costId = numbers<2>("costId");
    Numbers<2> costNum = numbers<2>("costNum");
    int costTime = number("costTime");  ///< seconds
};

/// A formation at one level, with the cost of the next; keyed by `lineUpKey`.
struct BuildingLineupDef : Row {
    int lineUp = number("lineUp");
    int type = number("type");
    int level = number("level");
    Numbers<2> costId = numbers<2>("costId");
    Numbers<2> costNum = numbers<2>("costNum");
    int hurtAdd = number("hurtAdd");
    int miss = number("miss");
    int defense = number("defense");
    int hit = number("hit");
    int luck = number("luck");
};

extern const Table<BuildingDef> buildingDef;
extern const Table<BuildingForgeDef> buildingForgeDef;
extern const Table<BuildingLineupDef> buildingLineupDef;

constexpr int lineUpKey(int formation, int level) {
    return formation * 100 + level;
}

}  // namespace db
