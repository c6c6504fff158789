/*
 * Runs the four buildings of a manor with their upgrades, the gathering of gold and crystal, the
 * workshop and the formation levels. serve is the entry for requests: it first completes the
 * upgrades that have fallen due, then does the requested operation and answers with the whole
 * manor. An upgrade is therefore finished by the next request and not by a timer. manorOf creates
 * the buildings and formation levels on first use, and the other functions rely on their being
 * there.
 */
#include <cmath>

#include "db/ManorTables.h"
#include "devserver/Registry.h"
#include "devserver/state/manor.pb.h"

namespace devserver {
namespace {

// The values are positions too, since a building is stored at its kind minus 1, and kStope doubles
// as the number of buildings.
enum Kind { kCastle = 1, kStudio, kCommand, kStope };

constexpr int kLevelsPerKind = 10;
constexpr int kFormations = 5;
constexpr int kSecondsPerDiamond = 30;
constexpr int kDiamondsPerPaidGather = 2;

struct Harvest {
    Kind building;
    MoneyType money;
    int base;
    int factor;
};
constexpr Harvest kLevy{kCastle, kGold, 50, 120};
constexpr Harvest kMining{kStope, kCrystal, 75, 30};

cs::ManorInfo& manorOf(Player& player) {
    cs::ManorInfo& manor = *player.state<state::Manor>().mutable_info();
    // Each kind has ten ids in a row, one for each level, so the new buildings get 1, 11, 21 and
    // 31.
    while (manor.buildings_size() < kStope) {
        const int firstLevel = manor.buildings_size() * kLevelsPerKind + 1;
        manor.add_buildings()->set_buildingid(firstLevel);
    }
    while (player.account().formation_levels_size() < kFormations) player.account().add_formation_levels(0);
    return manor;
}

cs::ManorBuilding& building(Player& player, int kind) {
    return *manorOf(player).mutable_buildings(kind - 1);
}

/// By kind, because a client whose countdown has ended still names the building's old id.
cs::ManorBuilding& namedBuilding(Player& player, const cs::ManorReq& request) {
    return building(player, rowOrRefuse(db::buildingDef, request.buildingid()).type);
}

const db::BuildingDef& rowOfKind(Player& player, int kind) {
    return rowOf(db::buildingDef, building(player, kind).buildingid());
}

template <class Row>
void payCosts(Player& player, const Row& row) {
    // costId and costNum run in parallel, and an id of 0 marks an unused place.
    for (size_t slot = 0; slot < row.costId.size(); ++slot) {
        if (row.costId[slot] > 0) player.pay(row.costId[slot], row.costNum[slot]);
    }
}

void finishUpgrade(cs::ManorBuilding& upgraded) {
    // The next id is the next level of the same kind. startUpgrade refuses at the top level, which
    // keeps this from running into the ids of the next kind.
    upgraded.set_buildingid(upgraded.buildingid() + 1);
    upgraded.clear_leveluptime();
}

void finishDueUpgrades(Player& player) {
    for (cs::ManorBuilding& each : *manorOf(player).mutable_buildings()) {
        if (each.has_leveluptime() && each.leveluptime() <= player.now()) finishUpgrade(each);
    }
}

void startUpgrade(Player& player, cs::ManorBuilding& chosen) {
    const db::BuildingDef& row = rowOf(db::buildingDef, chosen.buildingid());
    if (chosen.has_leveluptime()) refuse("這座建築正在升級");
    // A time of 0 in the table marks the top level.
    if (row.levelupTime == 0) refuse("已經是最高等級");
    if (rowOfKind(player, kCastle).level < row.minManorLevel || player.base().lvl() < row.minRoleLevel)
        refuse("等級不足");
    payCosts(player, row);
    chosen.set_leveluptime(player.now() + row.levelupTime);
}

void skipUpgrade(Player& player, cs::ManorBuilding& chosen) {
    // One that ended while the player was being asked is done, and costs nothing.
    if (!chosen.has_leveluptime()) return;
    // Rounds up to whole diamonds: 31 seconds left cost 2, and 30 cost 1.
    player.pay(kDiamond, (chosen.leveluptime() - player.now() + kSecondsPerDiamond - 1) / kSecondsPerDiamond);
    finishUpgrade(chosen);
}

/// Credits one levy or collection, and tells whether it was a free one.
bool gather(Player& player, const Harvest& harvest, int freeUsed, int paid) {
    const db::BuildingDef& row = rowOfKind(player, harvest.building);
    const bool isFree = freeUsed < row.freeCollectTime;
    // The paid ones cost 2, 4, 6 diamonds and so on, until the counts are reset.
    if (!isFree) player.pay(kDiamond, kDiamondsPerPaidGather * (paid + 1));
    // Each earlier gathering, free or paid, adds one percent. A castle of level 3 after two levies
    // gives 1.02 * (9 + 50) * 120 = 7221.6, which is credited as 7221 gold.
    const double yield = (1 + (freeUsed + paid) / 100.0) * (row.level * row.level + harvest.base) * harvest.factor;
    player.earn(harvest.money, static_cast<int64_t>(std::floor(yield)));
    return isFree;
}

void levy(Player& player, cs::ManorInfo& manor) {
    // gather works with the counts as they were before this levy, and its result tells which of
    // the two to raise.
    if (gather(player, kLevy, manor.moneyfreecount(), manor.moneyrmbcount())) {
        manor.set_moneyfreecount(manor.moneyfreecount() + 1);
    } else {
        manor.set_moneyrmbcount(manor.moneyrmbcount() + 1);
    }
}

void mine(Player& player, cs::ManorInfo& manor) {
    if (gather(player, kMining, manor.shuijingfreecount(), manor.shuijingrmbcount())) {
        manor.set_shuijingfreecount(manor.shuijingfreecount() + 1);
    } else {
        manor.set_shuijingrmbcount(manor.shuijingrmbcount() + 1);
    }
}

void startMake(Player& player, cs::ManorInfo& manor, int productId) {
    const db::BuildingForgeDef& product = rowOrRefuse(db::buildingForgeDef, productId);
    if (manor.forgeid() != 0) refuse("工坊正在製作中");
    // Ids grow with the level within a kind, so this compares levels: a product that names 13
    // needs a studio whose id is 13 or more.
    if (product.buildingid > building(player, kStudio).buildingid()) refuse("工坊等級不足");
    payCosts(player, product);
    manor.set_forgeid(productId);
    manor.set_forgetime(player.now() + product.costTime);
}

void collectMake(Player& player, cs::ManorInfo& manor) {
    // A forgeid of 0 means that the workshop is idle.
    if (manor.forgeid() == 0 || manor.forgetime() > player.now()) refuse("還沒有製作完成的物品");
    const db::BuildingForgeDef& product = rowOf(db::buildingForgeDef, manor.forgeid());
    player.earn(product.attrId, product.attrNum);
    manor.clear_forgeid();
    manor.clear_forgetime();
}

void raiseFormation(Player& player, int formation) {
    if (formation < 1 || formation > kFormations) refuse(kBadRequestTip);
    // The entry exists because serve has called manorOf, which fills the list up to kFormations.
    const int level = player.account().formation_levels(formation - 1);
    if (level >= rowOfKind(player, kCommand).level) refuse("請先升級軍機處");
    // The price is keyed by the level before the raise. A level without a row in the table is
    // refused, so nothing is raised beyond it.
    payCosts(player, rowOrRefuse(db::buildingLineupDef, db::lineUpKey(formation, level)));
    player.account().set_formation_levels(formation - 1, level + 1);
}

void serve(Player& player, const cs::ManorReq& request, cs::ManorRsp& answer) {
    // Comes first, so that the operation sees the new levels and a building that is done can be
    // upgraded again at once.
    finishDueUpgrades(player);
    cs::ManorInfo& manor = manorOf(player);
    switch (request.msgtype()) {
        case cs::ManorReq::QUERY: break;
        case cs::ManorReq::LEVELUP: startUpgrade(player, namedBuilding(player, request)); break;
        case cs::ManorReq::CD: skipUpgrade(player, namedBuilding(player, request)); break;
        case cs::ManorReq::MONEY: levy(player, manor); break;
        case cs::ManorReq::SHUIJING: mine(player, manor); break;
        case cs::ManorReq::FORGE: startMake(player, manor, request.forgeid()); break;
        case cs::ManorReq::FORGE_FINISH: collectMake(player, manor); break;
        case cs::ManorReq::LINEUP: raiseFormation(player, request.lineupid()); break;
        default: refuse(kBadRequestTip);
    }
    *answer.mutable_info() = manor;
    *answer.mutable_info()->mutable_lineuplevels() = player.account().formation_levels();
}

void resetDailyCounts(Player& player) {
    // Gives back the free gatherings, and with them the lowest paid price and the yield without
    // its percentage.
    cs::ManorInfo& manor = manorOf(player);
    manor.clear_moneyfreecount();
    manor.clear_moneyrmbcount();
    manor.clear_shuijingfreecount();
    manor.clear_shuijingrmbcount();
}

}  // namespace

void installManor(Registry& on) {
    on.request(serve);
    on.hooks.newDay.push_back(resetDailyCounts);
}

}  // namespace devserver
