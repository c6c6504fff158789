#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace db {
struct BuildingForgeDef;
}

namespace game {

struct ManorCost {
    int moneyId = 0;
    int moneyNum = 0;
};

/// By slot; an unused slot is a hole.
using CostList = std::array<std::optional<ManorCost>, 3>;
using ProductList = std::vector<const db::BuildingForgeDef*>;

inline constexpr int kFormationCount = 5;

/// What every panel shows of its building. All of it is zero or empty until the server has listed the building.
struct BuildingInfo {
    int buildId = 0;
    int lv = 0;
    int nextlv = 0;
    int lvUpNeedTime = 0;
    /// Of the running upgrade; 0 or less when none runs.
    int64_t restOfTime = 0;
    bool isCastleLvLimit = false;
    bool isPlayerLvLimit = false;
    CostList itemLists;
};

struct CastleInfo : BuildingInfo {
    int ableLevyCount = 0;
    int totalLevyCount = 0;
    int64_t curLvCreateGoldNum = 0;
    /// What the last levy gave.
    int64_t collectGoldNum = 0;
    int64_t nextLvCreateGoldNum = 0;
};

struct StopInfo : BuildingInfo {
    int ableCollectCount = 0;
    int totalCollectCount = 0;
    int64_t curLvCreateNum = 0;
    /// What the last collection gave.
    int64_t collectPebbleNum = 0;
    int64_t nextLvCreateNum = 0;
};

struct CommandInfo : BuildingInfo {
    struct LineUp {
        CostList lineUpItemLists;
    };
    /// By formation, from 1.
    std::map<int, LineUp> lineUpType;
};

struct StudioInfo : BuildingInfo {
    struct Product {
        CostList forgeItemLists;
    };
    /// The seconds left of the make.
    int64_t forgeTime = 0;
    /// By product id.
    std::map<int, Product> forgeType;
};

}  // namespace game
