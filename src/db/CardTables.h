#pragma once

#include "db/Table.h"

namespace db {

/// A card kind. An owned card takes its attributes from the server's record, not from here.
struct CardDef : Row {
    int id = number("id");
    std::string name = text("name");
    int icon = number("icon");            ///< number of the portraits and battle voices
    int groupid = number("groupid");      ///< the character; a team holds one card of a group
    int bookIndex = number("bookIndex");  ///< slot 1-200 of the card book
    int showId = number("showId");        ///< the final evolved form; 0 is the card itself
    std::string dialog = text("dialog");  ///< her line on the reveal, at most 216 bytes
    std::string hitVoice = text("hitVoice");

    int grade = number("grade");        ///< 1-6
    int career = number("career");      ///< 1-5
    int quality = number("quality");    ///< 1-6
    int star = number("star");          ///< 1-5
    int typeIcon = number("typeIcon");  ///< key of the sort by type
    int type = number("type");
    int cardScore = number("cardScore");
    int costTili = number("costTili");  ///< action points she adds to a team's cost

    int hp = number("hp");
    int phy = number("phy");  ///< force
    int sp = number("sp");    ///< intellect
    int des = number("des");  ///< defence
    int inv = number("inv");  ///< scout
    int cut = number("cut");  ///< kill, in hundredths of a percent
    int hit = number("hit");
    int miss = number("miss");    ///< dodge
    int lucky = number("lucky");  ///< in hundredths of a percent
    int chase = number("chase");  ///< in tenths of a percent
    int crit = number("crit");    ///< in tenths of a percent

    // Growth per level, in hundredths: HP, force, intellect, defence, luck, kill, scout, chase.
    int hpXiu = number("hpXiu");
    int phyAdd = number("phyAdd");
    int spAdd = number("spAdd");
    int desAdd = number("desAdd");
    int xinyunXiu = number("xinyunXiu");
    int zhanXiu = number("zhanXiu");
    int zhenchaXiu = number("zhenchaXiu");
    int zhuibeiXiu = number("zhuibeiXiu");
    int lvMax = number("lvMax");
    int atkweight = number("atkweight");

    // Strengthening of force, intellect and defence: what she gives as material, and her own limits.
    int wuliExp = number("wuliExp");
    int zhiliExp = number("zhiliExp");
    int fangyuExp = number("fangyuExp");
    int wuliLvLimit = number("wuliLvLimit");
    int zhiliLvLimit = number("zhiliLvLimit");
    int fangyuLvLimit = number("fangyuLvLimit");

    // The three breakthroughs: material card, its lowest level, gold, attribute 1-10 and its gain.
    Numbers<3> activeID = numbers<3>("activeID");
    Numbers<3> activeLvl = numbers<3>("activeLvl");
    Numbers<3> activeUse = numbers<3>("activeUse");
    Numbers<3> activeAddAttrID = numbers<3>("activeAddAttrID");
    Numbers<3> activeAddAttrVal = numbers<3>("activeAddAttrVal");
    int activeActivelID = number("activeActivelID");

    int evolveCardId = number("evolveCardId");  ///< 0 when she cannot evolve
    int evolveMinLv = number("evolveMinLv");
    int evolveMinBreakCount = number("evolveMinBreakCount");
    int evolveUpgradeCostID = number("evolveUpgradeCostID");  ///< money id of the essence
    int evolveUpgradeCostNum = number("evolveUpgradeCostNum");

    Numbers<4> starUpCardId = numbers<4>("starUpCardId");
    Numbers<4> starCardNum = numbers<4>("starCardNum");
    int starupLvLimit = number("starupLvLimit");
    int nextstarid = number("nextstarid");
    int needCardNum = number("needCardNum");
    int needCoin = number("needCoin");
    int needShuijing = number("needShuijing");
    int resCardid = number("resCardid");
    int searchTime = number("searchTime");

    Numbers<5> skillid = numbers<5>("skillid");  ///< blow, chase, stratagem, two spare; 0 is empty
    Numbers<5> skilllv = numbers<5>("skilllv");
};

/// The texts and radar values of a card kind's detail screens.
struct CardDetailDef : Row {
    int id = number("id");
    std::string grade = text("grade");
    std::string career = text("career");
    int plot = number("plot");
    int actExpend = number("actExpend");
    int scout = number("scout");
    int blade = number("blade");
    int raider = number("raider");
    Texts<3> round = texts<3>("round");  ///< her action in the strategy phase and the two blade phases
};

struct CardlvlDef : Row {
    int id = number("id");          ///< card level
    int maxExp = number("maxExp");  ///< experience to the next level; 0 on the last
};

extern const Table<CardDef> cardDef;
extern const Table<CardDetailDef> cardDetailDef;
extern const Table<CardlvlDef> cardlvlDef;

}  // namespace db
