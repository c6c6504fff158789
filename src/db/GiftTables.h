#pragma once

#include "db/Table.h"

namespace db {

/// The gift for reaching a player level.
struct LevelupRewardDef : Row {
    int id = number("id");
    int level = number("level");
    Rewards<5> rewards = triples<5>("rewardTpye", "rewardId", "rewardNum");
};

/// The gift for killing the boss of an elite section.
struct BossKillRewardDef : Row {
    int id = number("id");
    int sectionid = number("sectionid");
    Rewards<5> rewards = triples<5>("rewardTpye", "rewardId", "rewardNum");
};

/// The gift for a number of diamond recruits.
struct CardAwardTimeRewardRow : Row {
    int id = number("id");
    int time = number("time");  ///< the number of recruits
    Rewards<5> rewards = triples<5>("rewardTpye", "rewardId", "rewardNum");
};

/// The fund's payment at a player level.
struct FundRewardDef : Row {
    int fundId = number("fundId");
    int lv = number("lv");
    Rewards<2> rewards = triples<2>("kind", "id", "num");
};

/// The welfare for everybody once enough players have bought the fund.
struct FundWorldRewardDef : Row {
    int wealId = number("wealId");
    int buyNum = number("buyNum");
    Rewards<2> rewards = triples<2>("kind", "id", "num");
};

/// The gift for the first charge, from `commDictDef`.
Rewards<5> firstChargeRewards();

extern const Table<LevelupRewardDef> levelupRewardDef;
extern const Table<BossKillRewardDef> bossKillRewardDef;
extern const Table<CardAwardTimeRewardRow> CardAwardTimeRewardDef;
extern const Table<FundRewardDef> fundRewardDef;
extern const Table<FundWorldRewardDef> fundWorldRewardDef;
extern const Table<EmptyRow> getAwardDef;
extern const Table<EmptyRow> bctAwardDef;

}  // namespace db
