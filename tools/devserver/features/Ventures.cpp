/*
 * Runs timed expeditions: a player pays to send a team, waits until its end time and collects one
 * kind of resource. The records live in the player's explore state and are reached through a
 * helper that first fills the list up to the number of teams owned. A start time of zero marks an
 * idle team; sending sets it and collecting clears it.
 */
#include "db/ExploreTables.h"
#include "devserver/Registry.h"
#include "devserver/state/explore.pb.h"

namespace devserver {
namespace {

constexpr int kMostTeams = 5;
constexpr int kTeamPriceStep = 50;
constexpr int kSchemes = 4;
constexpr int kDurations = 3;
constexpr int kMinutesPerHour = 60;

cs::RiskInfo& venturesOf(Player& player) {
    cs::RiskInfo& info = *player.state<state::Explore>().mutable_ventures();
    info.set_maxnum(std::max(info.maxnum(), 1));
    // Appends the missing records, so raising the maximum is enough to add a team. A record's idx
    // equals its position.
    while (info.ones_size() < info.maxnum()) {
        const int index = info.ones_size();
        info.add_ones()->set_idx(index);
    }
    return info;
}

cs::RiskOne& teamAt(Player& player, int index) {
    if (index < 0 || index >= venturesOf(player).maxnum()) refuse(kBadRequestTip);
    return *venturesOf(player).mutable_ones(index);
}

const db::RiskDef& ventureOf(int scheme, int minutes) {
    // A scheme outside 1 to 4 ends the loop before any lookup and reaches the refusal, as does a
    // length that none of the three durations has.
    for (int duration = 1; duration <= kDurations && scheme >= 1 && scheme <= kSchemes; ++duration) {
        const db::RiskDef& row = rowOf(db::riskcltDef, db::ventureKey(scheme, duration));
        if (row.time == minutes) return row;
    }
    refuse(kBadRequestTip);
}

void listTeams(Player& player, const cs::RiskReq&, cs::RiskRes& answer) {
    *answer.mutable_info() = venturesOf(player);
}

void addTeam(Player& player, const cs::RiskReq& request, cs::RiskRes& answer) {
    const int teams = venturesOf(player).maxnum();
    if (teams >= kMostTeams) refuse("探險隊已達上限");
    // The price grows with the teams owned: the second costs 50 * 2 = 100, the fifth 50 * 5 = 250.
    player.pay(kDiamond, kTeamPriceStep * (teams + 1));
    venturesOf(player).set_maxnum(teams + 1);
    listTeams(player, request, answer);
}

void sendTeam(Player& player, const cs::RiskReq& request, cs::RiskRes& answer) {
    const cs::RiskDo& order = request.do_();
    cs::RiskOne& team = teamAt(player, order.idx());
    if (team.starttime() != 0) refuse("這支探險隊已經出發");
    // The subtype is the length in minutes, not the number of the duration. It is stored with the
    // team, so the same row is found again on its return.
    const db::RiskDef& venture = ventureOf(order.type(), order.subtype());
    player.pay(kExplorePoints, venture.useTili);
    player.pay(kSpeedUpScroll, venture.useQreel);
    team.set_type(order.type());
    team.set_subtype(order.subtype());
    team.set_starttime(player.now());
    team.set_endtime(player.now() + venture.time * 60);
    player.record(Deed::Venture);
    *answer.mutable_one() = team;
}

void welcomeTeam(Player& player, const cs::RiskReq& request, cs::RiskRes& answer) {
    cs::RiskOne& team = teamAt(player, request.award().idx());
    if (team.starttime() == 0 || team.endtime() > player.now()) refuse("探險隊還沒有回來");
    const db::RiskDef& venture = ventureOf(team.type(), team.subtype());
    std::vector<int> finds(venture.award.begin(), venture.award.end());
    std::erase(finds, 0);
    const int money = player.random().pick(finds);
    const int perHour = money == kGold ? 8000 : money == kCrystal ? 2500 : money == kWood ? 12 : 3;
    answer.mutable_award()->set_type(money);
    // Multiplies before dividing so that part hours count: gold for 90 minutes gives 8000 * 90 /
    // 60 = 12000.
    answer.mutable_award()->set_num(perHour * venture.time / kMinutesPerHour);
    player.earn(money, answer.award().num());
    team.Clear();
    // Clearing wiped the index too, and it has to match the position again.
    team.set_idx(request.award().idx());
}

}  // namespace

void installVentures(Registry& on) {
    on.operation(cs::RiskReq::ALL_INFO, listTeams);
    on.operation(cs::RiskReq::GET_AWARD, welcomeTeam);
    on.operation(cs::RiskReq::BEGIN_VEN, sendTeam);
    on.operation(cs::RiskReq::ADD_TEAM, addTeam);
}

}  // namespace devserver
