#pragma once

#include "db/Table.h"

namespace db {

/// A monster kind. Attributes have the units of `CardDef`; growth is in hundredths per level.
struct MonDef : Row {
    int id = number("id");
    std::string name = text("name");
    int icon = number("icon");
    int border = number("border");  ///< 0 quality frame, 1 gold boss frame, 2 silver boss frame
    int grade = number("grade");
    int career = number("career");
    int quality = number("quality");
    int star = number("star");
    int hp = number("hp");
    int hpXiu = number("hpXiu");
    std::string hitVoice = text("hitVoice");
    int type = number("type");
    int subType = number("subType");  ///< 1 for a boss
    int phy = number("phy");
    int sp = number("sp");
    int des = number("des");
    int miss = number("miss");
    int inv = number("inv");
    int lucky = number("lucky");
    int cut = number("cut");
    int hit = number("hit");
    int chase = number("chase");
    int spy = number("spy");
    int phyAdd = number("phyAdd");
    int spAdd = number("spAdd");
    int desAdd = number("desAdd");
    int xinyun = number("xinyun");
    int zhuibei = number("zhuibei");
    Numbers<4> skill = numbers<4>("skill");  ///< blow, chase, stratagem, one spare; 0 is empty
    Numbers<4> skilllv = numbers<4>("skilllv");
};

/// A skill at one level, keyed by `skillKey`.
struct SkillDef : Row {
    int id = number("id");
    int skillid = number("skillid");
    int lv = number("lv");
    int effectid = number("effectid");
    int isShake = number("isShake");
    int hittime = number("hittime");
    int plottime = number("plottime");
    std::string name = text("name");
    int type = number("type");        ///< 1 blow, 3 chase, 4 sweeping blow, 13 stratagem, 14 area stratagem
    int val = number("val");          ///< number of targets
    int percent = number("percent");  ///< damage in percent of the attribute
    int usecard = number("usecard");
    int usecoin = number("usecoin");
    int useshuijing = number("useshuijing");
};

/// Timing and animation rules of a battle effect.
struct EffectDef : Row {
    int id = number("id");
    int hitTime = number("hitTime");    ///< milliseconds from the start of an attack to its hit
    int plottime = number("plottime");  ///< milliseconds that a stratagem takes
    int random = number("random");      ///< 0 draws one of three variants, 1 turns the single animation
    int hiteffpath = number("hiteffpath");
};

struct SkillNameDef : Row {
    int id = number("id");
    int skillid = number("skillid");
    std::string cardname = text("cardname");
    std::string skillname = text("skillname");
};

extern const Table<MonDef> monDef;
extern const Table<SkillDef> skillDef;
extern const Table<EffectDef> effectDef;
extern const Table<SkillNameDef> skillNameDef;

constexpr int skillKey(int skillId, int level) {
    return skillId * 10 + level;
}

}  // namespace db
