#pragma once

#include <string>

#include "app/data/Model.h"
#include "app/data/manor/ManorViews.h"

namespace db {
struct BuildingDef;
}

namespace game {

/// The manor as the server last reported it. One lives for each visit of the manor scene.
class Manor : public engine::EventSource {
public:
    enum class MsgType { QUERY = 1, LEVELUP, MONEY, FORGE, LINEUP, SHUIJING, CD, FORGE_FINISH };
    enum class Type { CASTLE = 1, STUDIO, COMMAND, STOPE };

    Manor(Net& net, const PlayerRecord& player, const ServerClock& clock);

    void infoReq();
    // These send nothing while the building that they name is unknown.
    void buildingLvUpReq(Type building) { send(MsgType::LEVELUP, building); }
    void speedUpCD(Type building) { send(MsgType::CD, building); }
    void collectGold() { send(MsgType::MONEY, Type::CASTLE); }
    void collectPebble() { send(MsgType::SHUIJING, Type::STOPE); }
    void forgeReq(int productId) { send(MsgType::FORGE, Type::STUDIO, productId); }
    void forgeFinish() { send(MsgType::FORGE_FINISH, Type::STUDIO); }
    void promoteLineUpReq(int formation) { send(MsgType::LINEUP, Type::COMMAND, 0, formation); }

    bool hasBuilding(Type building) const { return buildBaseInfo_.buildings.contains(building); }
    BuildingInfo getBuildingInfo(Type building) const;
    CastleInfo getCastleInfo() const;
    StopInfo getStopeInfo() const;
    CommandInfo getCommandInfo() const;
    StudioInfo getStudioInfo() const;

    /// What the studio offers at its present level, by id.
    const ProductList& getStudioOutputResLists() const;
    static const db::BuildingForgeDef* getStudioForgeItemInfoByType(int productId);
    /// The make under way or waiting to be collected; 0 for none.
    int getForgeId() const { return buildBaseInfo_.forgeId; }
    int64_t forgeSecondsLeft() const;

    int getFreeGoldCollectCount() const { return getCastleInfo().ableLevyCount; }
    int getFreePebbleCollectCount() const { return getStopeInfo().ableCollectCount; }
    int64_t getDiamondLevyCost() const;
    int64_t getDiamondStopeCost() const;
    /// Whether the next levy (the castle) or collection (the stope) is free; otherwise it costs diamonds.
    bool isGatherFree(Type building) const;
    int64_t paidGatherPrice(Type building) const;
    /// Why the paid levy or collection cannot be had, or nothing.
    std::optional<std::string> paidGatherRefusal(Type building) const;
    int64_t getCutCDCost(Type building) const;
    int getLineUpLv(int formation) const;
    bool isLineUpLvLimit(int formation) const;
    int getCastleNeedLv(Type building) const;
    int getPlayerNeedLv(Type building) const;

    // Each of these gives the text that says why not, or nothing.
    std::optional<std::string> isMaterialNotEnough(int moneyId, int64_t amount) const;
    std::optional<std::string> upgradeRefusal(Type building) const;
    std::optional<std::string> promotionRefusal(int formation) const;

    /// The yields at a level after so many levies or collections that day.
    static int64_t levyYield(int level, int64_t done);
    static int64_t crystalYield(int level, int64_t done);

private:
    struct Building {
        const db::BuildingDef* row = nullptr;
        int64_t buildingLevelUpTime = 0;
    };
    struct Mirror {
        std::map<Type, Building> buildings;
        std::vector<int> lineUpLv;
        int64_t forgeTime = 0;
        int forgeId = 0;
        int goldFreeCount = 0;
        int goldRmbCount = 0;
        int pebbleFreeCount = 0;
        int pebbleRmbCount = 0;
    };

    const db::BuildingDef* rowOf(Type building) const;
    int64_t secondsUntil(int64_t serverTime) const;
    std::optional<std::string> firstShortfall(const CostList& costs) const;
    std::optional<std::string> isLvLimit(Type building) const;
    void send(MsgType kind, Type building, int productId = 0, int formation = 0);
    void onManorRes(const cs::ManorRsp& answer);
    void initData(const cs::ManorRsp& answer);

    Net& net_;
    const PlayerRecord& player_;
    const ServerClock& clock_;
    Mirror buildBaseInfo_;
    std::map<int, ProductList> forgeLists_;
    MsgType curMsgType_{};
    engine::Subscription answers_;
};

namespace EVENT_CODE {
/// A successful answer. Answers name no kind, so it carries that of the request sent last.
inline constexpr engine::Event<Manor::MsgType> MANOR_UPDATE{"manorUpdate"};
}  // namespace EVENT_CODE

}  // namespace game
