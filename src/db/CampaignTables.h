#pragma once

#include "db/Table.h"

namespace db {

/// A section of the campaign, keyed by `sectionKey`.
struct SectionDef : Row {
    int id = number("id");
    int chapterid = number("chapterid");
    int type = number("type");                     ///< 0 normal, 1 elite
    int preId = number("preId");                   ///< the normal section that opens this elite one
    Numbers<4> branchid = numbers<4>("branchid");  ///< the first nodes after the start
    Numbers<4> weight = numbers<4>("weight");
    int effect = number("effect");  ///< number of the place animation; 0 stands for 11
    std::string titlePic = text("titlePic");
    std::string sectionPic = text("sectionPic");
    std::string sectionNamePic = text("sectionNamePic");
    std::string levelTitle = text("levelTitle");
    std::string loadingPic = text("loadingPic");
    std::string loadingTitle = text("loadingTitle");
    std::string loadingBottomPic = text("loadingBottomPic");
    int bossid = number("bossid");
    std::string desc = text("desc");  ///< short label of difficulty, chapter and section
    std::string sectionName = text("sectionName");
    int hpPool = number("hpPool");
    int showBossHp = number("showBossHp");
    int groupid = number("groupid");
    int groupnum = number("groupnum");
    std::string descPic = text("descPic");
    std::string infoPic = text("infoPic");
    int isLastSection = number("isLastSection");
    int limitNum = number("limitNum");
    int lvLimit = number("lvLimit");
    int nextId = number("nextId");
    int openDay = number("openDay");
    std::vector<int> items = list("items");
    std::vector<int> cards = list("cards");

    /// The node on which the march begins.
    int startNode() const { return branchid[0] / 100 * 100; }
};

/// A node of a section's map. Of the four roads the player is offered only the first three.
struct TollgateDef : Row {
    int id = number("id");
    int type = number("type");  ///< 0 ordinary, 1 boss, 2 hole
    int isEnd = number("isEnd");
    Numbers<4> branchid = numbers<4>("branchid");  ///< where each road leads; 0 for no road
    Texts<4> title = texts<4>("title");            ///< a road without a title is not offered
    Texts<4> desc = texts<4>("desc");
    Numbers<4> condiId = numbers<4>("condiId");  ///< condition 1-30, or 0
    Numbers<4> condiVal = numbers<4>("condiVal");
    Numbers<4> weight = numbers<4>("weight");  ///< chances when the server picks the road
    int random = number("random");             ///< 1 offers the random road last
    std::string randomTitle = text("randomTitle");
    std::string randomDesc = text("randomDesc");
    int levelbgid = number("levelbgid");
    Numbers<6> monsterid = numbers<6>("monsterid");  ///< 0 leaves the place empty
    Numbers<6> monsterlv = numbers<6>("monsterlv");
    int cardExp = number("cardExp");
    int roleExp = number("roleExp");
    int pebble = number("pebble");  ///< crystal
    int props = number("props");    ///< money id of the material found here, or 0
    int tili = number("tili");
    int useTili = number("useTili");
    int layout = number("layout");
};

/// The seven drops that a section previews.
struct CardDrop : Row {
    int sec = number("sec");
    Numbers<7> item = numbers<7>("item");
    Numbers<7> type = numbers<7>("type");  ///< 1 a card id, 2 a money id
};

extern const Table<SectionDef> sectionDef;
extern const Table<TollgateDef> tollgateDef;
extern const Table<CardDrop> cardDrop;

constexpr int sectionKey(int chapter, int place) {
    return chapter * 10 + place;
}

}  // namespace db
