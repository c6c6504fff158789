#pragma once

#include "db/Table.h"

namespace db {

/// An equipment piece.
struct ArmDef : Row {
    int id = number("id");
    std::string name = text("name");
    int icon = number("icon");
    int armType = number("armType");  ///< 0 weapon, 1 armour, 2 jade pendant, 3 war horse
    int color = number("color");      ///< name colour 1-5
    int quality = number("quality");
    int star = number("star");
    int hp = number("hp");
    int phy = number("phy");
    int sp = number("sp");
    int miss = number("miss");
    int des = number("des");
    int hit = number("hit");
    int inv = number("inv");
    int cut = number("cut");
    int luck = number("luck");
    int chase = number("chase");
    int recastMoneyNum = number("recastMoneyNum");  ///< diamonds
    int recastMoneyType = number("recastMoneyType");
    Numbers<4> fuseType = numbers<4>("fuseType");
    int fuseNum1 = number("fuseNum1");
    std::string dialog = text("dialog");
    int price = number("price");
    int useTime = number("useTime");

    /// The ten bonuses in the order in which screens number and list them.
    Numbers<10> bonuses() const { return {hp, phy, sp, miss, des, hit, inv, cut, luck, chase}; }
};

/// A material of the forge, keyed by its slot 1-7.
struct StuffDef : Row {
    int id = number("id");  ///< money id
    int arm = number("arm");
    int decor = number("decor");
    int defen = number("defen");
    int rate = number("rate");
};

extern const Table<ArmDef> armDef;
extern const Table<StuffDef> stuffDef;
extern const Table<EmptyRow> armsearchDef;

}  // namespace db
