/*
 * Keeps a copy of the manor from the server's last good answer and works out from it what the
 * panels show, what an action costs and why it is refused. A request goes out through infoReq or
 * send and changes nothing but the remembered kind. The answer comes back to onManorRes, which has
 * initData replace the whole copy and then tells MANOR_UPDATE. The getters compute afresh on each
 * call from that copy, the table rows, the player record and the server clock, so what they return
 * by value goes stale. While a building is unknown they give zeros and empty lists, so infoReq has
 * to be answered first.
 */
#include "app/data/manor/Manor.h"

#include <cmath>

#include "app/data/Rows.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/PlayerRecord.h"
#include "app/data/login/ServerClock.h"
#include "app/net/Net.h"
#include "config/Message.h"
#include "db/EconomyTables.h"
#include "db/ManorTables.h"
#include "engine/base/Text.h"
#include "proto/manor.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSecondsPerDiamond = 30;
constexpr int64_t kDiamondsPerPaidGather = 2;

/// The server rounds this very product, so its order of operations must stay.
int64_t yield(int level, int64_t done, int base, int factor) {
    // Each gather already done adds one percent of the basic yield. At level 3 with 50 done, base
    // 50 and factor 120, this is 1.5 * (9 + 50) * 120 = 10620.
    return static_cast<int64_t>(std::floor((1 + static_cast<double>(done) / 100) * (level * level + base) * factor));
}

template <class Row>
CostList costsOf(const Row& row) {
    CostList costs;
    // The slot index is kept, so an unused slot between two used ones stays a hole. A row may have
    // no more slots than CostList, since the write below is not bounds-checked.
    for (size_t slot = 0; slot < row.costId.size(); ++slot) {
        if (row.costId[slot] > 0) costs[slot] = ManorCost{row.costId[slot], row.costNum[slot]};
    }
    return costs;
}

}  // namespace

Manor::Manor(Net& net, const PlayerRecord& player, const ServerClock& clock)
    : net_(net), player_(player), clock_(clock), answers_(net.addEvent(MSG_TYPE::MANOR_RSP, this, &Manor::onManorRes)) {
    // The lists hold pointers into the table and keep its order. Their key is the id of a building
    // row, which is what getStudioOutputResLists looks up.
    for (const db::BuildingForgeDef& product : db::buildingForgeDef)
        forgeLists_[product.buildingid].push_back(&product);
}

// This does not go through send, which drops a request whose building is unknown. Before the first
// answer every building is, so the query could never leave that way.
void Manor::infoReq() {
    curMsgType_ = MsgType::QUERY;
    auto request = getMsgInfo(MSG_TYPE::MANOR_REQ);
    request.set_msgtype(static_cast<int>(curMsgType_));
    net_.send(MSG_TYPE::MANOR_REQ, request);
}

void Manor::send(MsgType kind, Type building, int productId, int formation) {
    const db::BuildingDef* row = rowOf(building);
    // Returning before curMsgType_ is set keeps it at the kind of the last request that really
    // went out.
    if (!row) return;
    curMsgType_ = kind;
    auto request = getMsgInfo(MSG_TYPE::MANOR_REQ);
    request.set_msgtype(static_cast<int>(kind));
    // The wire wants the id of the building's present table row, not the number of its Type.
    request.set_buildingid(row->id);
    request.set_forgeid(productId);
    request.set_lineupid(formation);
    net_.send(MSG_TYPE::MANOR_REQ, request);
}

void Manor::onManorRes(const cs::ManorRsp& answer) {
    // A failed answer leaves the old copy in place and tells no event.
    if (answer.succ() != 0) {
        logLine("The manor request failed: {}", answer.succ());
        return;
    }
    initData(answer);
    // The kind is passed as a copy, so a listener that sends another request at once cannot change
    // the value being handed round.
    dispatchEvent(EVENT_CODE::MANOR_UPDATE, MsgType(curMsgType_));
}

void Manor::initData(const cs::ManorRsp& answer) {
    const cs::ManorInfo& info = answer.info();
    // Zero means no make. An id for which reportedRow finds no row is stored as 0 too, so forgeId
    // names either a known product or none.
    const bool hasMake = info.forgeid() != 0 && reportedRow(db::buildingForgeDef, info.forgeid());
    // Assigning a whole new value also empties the buildings, so one that the answer leaves out
    // becomes unknown again.
    buildBaseInfo_ = {.lineUpLv = {info.lineuplevels().begin(), info.lineuplevels().end()},
                      .forgeTime = info.forgetime(),
                      .forgeId = hasMake ? info.forgeid() : 0,
                      .goldFreeCount = std::max(info.moneyfreecount(), 0),
                      .goldRmbCount = info.moneyrmbcount(),
                      .pebbleFreeCount = std::max(info.shuijingfreecount(), 0),
                      .pebbleRmbCount = info.shuijingrmbcount()};
    for (const cs::ManorBuilding& building : info.buildings()) {
        if (const auto* row = reportedRow(db::buildingDef, building.buildingid())) {
            // The type comes from the table row. If two reported buildings share a type, the later
            // one wins.
            buildBaseInfo_.buildings[static_cast<Type>(row->type)] = {row, building.leveluptime()};
        }
    }
}

const db::BuildingDef* Manor::rowOf(Type building) const {
    return hasBuilding(building) ? buildBaseInfo_.buildings.at(building).row : nullptr;
}

// The result is not held at 0: with the clock at 940, a time of 1000 gives 60 and a time of 0
// gives -940. Callers must read 0 or less as nothing left to wait for.
int64_t Manor::secondsUntil(int64_t serverTime) const {
    return std::max<int64_t>(serverTime, 0) - clock_.getSvrTime();
}

BuildingInfo Manor::getBuildingInfo(Type building) const {
    const db::BuildingDef* row = rowOf(building);
    if (!row) return {};
    const db::BuildingDef* castle = rowOf(Type::CASTLE);
    // The castle is exempt from both level limits. For the others, a castle not yet listed counts
    // as level 0.
    const bool hasRequirements = building != Type::CASTLE;
    return {.buildId = row->id,
            .lv = row->level,
            .nextlv = row->level + 1,
            .lvUpNeedTime = row->levelupTime,
            .restOfTime = secondsUntil(buildBaseInfo_.buildings.at(building).buildingLevelUpTime),
            .isCastleLvLimit = hasRequirements && (castle ? castle->level : 0) < row->minManorLevel,
            .isPlayerLvLimit = hasRequirements && player_.lv < row->minRoleLevel,
            .itemLists = costsOf(*row)};
}

CastleInfo Manor::getCastleInfo() const {
    const db::BuildingDef* row = rowOf(Type::CASTLE);
    if (!row) return {};
    // Free and paid levies both raise the yield, so they are added up, in 64 bits to keep the sum
    // from overflowing. The three yields below are for the next levy, the one before it, and the
    // next one if the castle were a level higher.
    const int64_t done = int64_t{buildBaseInfo_.goldFreeCount} + buildBaseInfo_.goldRmbCount;
    return {getBuildingInfo(Type::CASTLE),
            row->freeCollectTime - buildBaseInfo_.goldFreeCount,
            row->freeCollectTime,
            levyYield(row->level, done),
            levyYield(row->level, done - 1),
            levyYield(row->level + 1, done)};
}

StopInfo Manor::getStopeInfo() const {
    const db::BuildingDef* row = rowOf(Type::STOPE);
    if (!row) return {};
    // The same sum as for the castle, but from the stope's own counts and with crystalYield.
    const int64_t done = int64_t{buildBaseInfo_.pebbleFreeCount} + buildBaseInfo_.pebbleRmbCount;
    return {getBuildingInfo(Type::STOPE),
            row->freeCollectTime - buildBaseInfo_.pebbleFreeCount,
            row->freeCollectTime,
            crystalYield(row->level, done),
            crystalYield(row->level, done - 1),
            crystalYield(row->level + 1, done)};
}

CommandInfo Manor::getCommandInfo() const {
    CommandInfo info{getBuildingInfo(Type::COMMAND)};
    // Without the command building the loop ends at once and lineUpType stays empty. A formation
    // whose key has no table row is left out of the map.
    for (int formation = 1; formation <= kFormationCount && hasBuilding(Type::COMMAND); ++formation) {
        const auto* row = db::buildingLineupDef.find(db::lineUpKey(formation, getLineUpLv(formation)));
        if (row) info.lineUpType[formation] = {costsOf(*row)};
    }
    return info;
}

StudioInfo Manor::getStudioInfo() const {
    StudioInfo info{getBuildingInfo(Type::STUDIO), forgeSecondsLeft()};
    for (const db::BuildingForgeDef* product : getStudioOutputResLists())
        info.forgeType[product->id] = {costsOf(*product)};
    return info;
}

const ProductList& Manor::getStudioOutputResLists() const {
    // The function returns a reference, so the empty list must outlive the call.
    static const ProductList kNone;
    const auto products = forgeLists_.find(getBuildingInfo(Type::STUDIO).buildId);
    return products == forgeLists_.end() ? kNone : products->second;
}

const db::BuildingForgeDef* Manor::getStudioForgeItemInfoByType(int productId) {
    return db::buildingForgeDef.find(productId);
}

int64_t Manor::forgeSecondsLeft() const {
    // Without a studio this is 0. With one it can be negative, once the make's time has passed.
    return hasBuilding(Type::STUDIO) ? secondsUntil(buildBaseInfo_.forgeTime) : 0;
}

int64_t Manor::levyYield(int level, int64_t done) {
    // At level 10 with none done this gives (100 + 50) * 120 = 18000.
    return yield(level, done, 50, 120);
}

int64_t Manor::crystalYield(int level, int64_t done) {
    // At level 10 with none done this gives (100 + 75) * 30 = 5250.
    return yield(level, done, 75, 30);
}

bool Manor::isGatherFree(Type building) const {
    // Any building but the castle is treated as the stope, here and in paidGatherPrice.
    return (building == Type::CASTLE ? getFreeGoldCollectCount() : getFreePebbleCollectCount()) > 0;
}

int64_t Manor::paidGatherPrice(Type building) const {
    return building == Type::CASTLE ? getDiamondLevyCost() : getDiamondStopeCost();
}

std::optional<std::string> Manor::paidGatherRefusal(Type building) const {
    return player_.refusalToPay(MoneyType::kDiamond, paidGatherPrice(building));
}

int64_t Manor::getDiamondLevyCost() const {
    // The price grows with the paid levies already made, and free ones do not count: the first
    // costs 2 diamonds, the second 4, the fourth 8.
    return (buildBaseInfo_.goldRmbCount + int64_t{1}) * kDiamondsPerPaidGather;
}

int64_t Manor::getDiamondStopeCost() const {
    return (buildBaseInfo_.pebbleRmbCount + int64_t{1}) * kDiamondsPerPaidGather;
}

int64_t Manor::getCutCDCost(Type building) const {
    const int64_t left = getBuildingInfo(building).restOfTime;
    // Rounds up, so a started block of 30 seconds costs a whole diamond: 1 and 30 seconds cost 1,
    // 31 seconds cost 2. With no time left it costs nothing.
    return left > 0 ? (left - 1) / kSecondsPerDiamond + 1 : 0;
}

int Manor::getLineUpLv(int formation) const {
    constexpr int kHighestKeyedLevel = 99;
    const auto& levels = buildBaseInfo_.lineUpLv;
    // Formations count from 1 and the list from 0. A formation outside the list has level 0, and
    // the clamp keeps what goes into lineUpKey between 0 and 99.
    return formation >= 1 && formation <= std::ssize(levels) ? std::clamp(levels[formation - 1], 0, kHighestKeyedLevel)
                                                             : 0;
}

bool Manor::isLineUpLvLimit(int formation) const {
    // A formation may not pass the command building's level: at building level 5, one of level 4
    // can rise and one of level 5 cannot. With no such building its level is 0, so every formation
    // is at its limit.
    return getLineUpLv(formation) >= getBuildingInfo(Type::COMMAND).lv;
}

int Manor::getCastleNeedLv(Type building) const {
    return hasBuilding(building) ? rowOf(building)->minManorLevel : 0;
}

int Manor::getPlayerNeedLv(Type building) const {
    return hasBuilding(building) ? rowOf(building)->minRoleLevel : 0;
}

std::optional<std::string> Manor::isMaterialNotEnough(int moneyId, int64_t amount) const {
    // The manor names every money it lacks by the money's own name, whatever text the money has elsewhere.
    const auto* money = db::moneyDesc.require(moneyId);
    return player_.refusalToPay(moneyId, amount,
                                formatText(MESSAGE_TIPS::MATERIAL_NOT_ENOUGH_ERR, money ? money->name : ""));
}

std::optional<std::string> Manor::firstShortfall(const CostList& costs) const {
    // Goes in slot order and stops at the first money that is short, so the player is told of one
    // at a time. Holes cost nothing.
    for (const auto& cost : costs) {
        if (auto shortfall = cost ? isMaterialNotEnough(cost->moneyId, cost->moneyNum) : std::nullopt) return shortfall;
    }
    return std::nullopt;
}

std::optional<std::string> Manor::isLvLimit(Type building) const {
    const BuildingInfo info = getBuildingInfo(building);
    // The castle's level is named first when both limits hold.
    if (info.isCastleLvLimit) return formatText(MESSAGE_TIPS::MANOR_NEED_CASTLE_LV, getCastleNeedLv(building));
    if (info.isPlayerLvLimit) return formatText(MESSAGE_TIPS::MANOR_NEED_PLAYER_LV, getPlayerNeedLv(building));
    return std::nullopt;
}

std::optional<std::string> Manor::upgradeRefusal(Type building) const {
    // Missing materials are named before missing levels. An unknown building has neither costs nor
    // limits here, so no refusal comes back, but send then drops the request.
    auto shortfall = firstShortfall(getBuildingInfo(building).itemLists);
    return shortfall ? shortfall : isLvLimit(building);
}

std::optional<std::string> Manor::promotionRefusal(int formation) const {
    // Zero stands for no formation chosen and must be caught first, since it would otherwise pass
    // for a formation of level 0.
    if (formation == 0) return std::string(MESSAGE_TIPS::MANOR_LINEUP_SEL_TIPS);
    if (isLineUpLvLimit(formation)) return std::string(MESSAGE_TIPS::MANOR_COMMAND_LVUP_TIPS);
    // The map belongs to a temporary CommandInfo, so the entry that [] may add for a missing
    // formation does not touch the model. Such an entry has no costs.
    return firstShortfall(getCommandInfo().lineUpType[formation].lineUpItemLists);
}

}  // namespace game
