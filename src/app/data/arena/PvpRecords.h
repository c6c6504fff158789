#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace game {

/// The player's place on the ladder, as of the last all-info answer.
struct PvpInfo {
    static constexpr int64_t maxGlory = 800000;

    int rank = 0;  ///< 1 is the top
    int winNum = 0;
    int failNum = 0;
    int winRate = 0;  ///< percent
    int pvpLv = 0;    ///< the tier
    int needWin = 0;  ///< total wins that reach the next tier; 0 on the last
    int64_t curGlory = 0;
    int gloryAward = 0;  ///< glory per hour
    int fightNum = 0;    ///< fights left
    int chgNum = 0;      ///< opponent changes left
    int64_t addFightNumTime = 0;
    int flag = 0;  ///< 1 while campaign team 1 stands in for the attack team

    int winsStillNeeded() const { return std::max(needWin - winNum, 0); }
};

struct EnemyInfo {
    std::string name;
    int lv = 0;
    int top = 0;  ///< the rank, by which a fight names the opponent
    int winNum = 0;
    int failNum = 0;
    int winRate = 0;
    int pvpLv = 0;
    int gloryAward = 0;
};

/// A line of the top list. `cardId` has a row.
struct RankEntry {
    std::string name;
    int lv;
    int pvpLv;
    int cardId;
    int cardLv;
    int rank;
    int win;
};

/// A card of another player's team. `id` has a row.
struct ViewedCard {
    int id;
    int lv;
};

struct StoreCount {
    int id;      ///< key of `JjcShopDef`
    int buyNum;  ///< bought today
};

}  // namespace game
