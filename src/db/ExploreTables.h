#pragma once

#include "db/Table.h"

namespace db {

/// An exploration level.
struct ExploreDef : Row {
    int exploreLvl = number("exploreLvl");
    int addVal = number("addVal");  ///< depth per cell of the depth bar
    int bg = number("bg");
    int bossImg = number("bossImg");
    int color = number("color");
    std::string dialog = text("dialog");
};

/// An event of the exploration library.
struct SeekEventDef : Row {
    int id = number("id");
    int type = number("type");  ///< 1 nothing, 2 resource, 3 plunder, 4 boss
    std::string eventName = text("eventName");
    int eventIcon = number("eventIcon");
    int floorPic = number("floorPic");
    int time = number("time");              ///< seconds
    int speedUpUse = number("speedUpUse");  ///< scrolls that finish it at once
    int moneyType = number("moneyType");
    Numbers<5> bossSection = numbers<5>("bossSection");
};

/// The exchange before the fight with an exploration boss.
struct SeekDialogDef : Row {
    int bossSection = number("bossSection");
    std::string roleSay1 = text("roleSay1");
    std::string bossSay = text("bossSay");
    std::string roleSay2 = text("roleSay2");
};

/// A venture. `riskcltDef` is keyed by `ventureKey`; `riskDef` holds each scheme's longest one.
struct RiskDef : Row {
    int type = number("type");
    int time = number("time");               ///< minutes
    int useTili = number("useTili");         ///< exploration points
    int useQreel = number("useQreel");       ///< speed-up scrolls
    Numbers<4> award = numbers<4>("award");  ///< money ids; 0 for none
};

extern const Table<ExploreDef> exploreDef;
extern const Table<SeekEventDef> seekEventDef;
extern const Table<SeekDialogDef> seekDialogDef;
extern const Table<RiskDef> riskcltDef;
extern const Table<RiskDef> riskDef;
extern const Table<EmptyRow> seekActionDef;

constexpr int ventureKey(int scheme, int durationIndex) {
    return scheme * 10 + durationIndex;
}

}  // namespace db
