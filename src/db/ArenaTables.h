#pragma once

#include "db/Table.h"

namespace db {

/// An arena tier.
struct JjcLvlRow : Row {
    int lv = number("lv");
    std::string gname = text("gname");
    int vnum = number("vnum");  ///< total wins that reach the next tier; 0 on the last
    int glory = number("glory");
};

/// The income of a ladder rank.
struct JjcTopRow : Row {
    int top = number("top");
    int gloryPerHour = number("gloryPerHour");
};

/// Goods of the glory store: exactly one of `tili`, `moneyType`, `cardID` and `armID` is set.
struct JjcShopRow : Row {
    int id = number("id");
    std::string name = text("name");
    int glory = number("glory");      ///< the price
    int lvLimit = number("lvLimit");  ///< lowest tier that may buy
    int dayLimit = number("dayLimit");
    int tili = number("tili");
    int moneyType = number("moneyType");
    int moneyNum = number("moneyNum");
    int cardID = number("cardID");
    int armID = number("armID");
};

/// A robot opponent; its id is its rank on a new ladder.
struct JjcRobotRow : Row {
    int id = number("id");
    std::string name = text("name");
    int roleLv = number("roleLv");
    int jjcLv = number("jjcLv");
    Numbers<6> cardId = numbers<6>("cardId");
    Numbers<6> cardLv = numbers<6>("cardLv");
};

extern const Table<JjcLvlRow> JjcLvlDef;
extern const Table<JjcTopRow> JjcTopDef;
extern const Table<JjcShopRow> JjcShopDef;
extern const Table<JjcRobotRow> JjcRobotDef;

}  // namespace db
