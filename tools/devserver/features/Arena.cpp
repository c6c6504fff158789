/*
 * Answers the request for a player's arena record from `state::Arena`. The prepare hook fills that
 * state when an account is made, the new-day hook renews the daily changes, and the `holdsCard`
 * hook reports the cards that the arena's teams use.
 */
#include "app/data/db/ArenaTables.h"
#include "devserver/Registry.h"
#include "devserver/state/arena.pb.h"
#include "proto/arena.pb.h"

namespace devserver {

namespace {

constexpr int kMaxFights = 5;
constexpr int kDailyChanges = 5;

// A tier ends just below its `vnum`: with bounds of 10 and 30, 9 wins are in the first tier and 10
// in the second. The rows must be in ascending order. Wins beyond the last bound give the number
// of rows.
int tierFor(int wins) {
    for (const db::JjcLvlRow& tier : db::JjcLvlDef) {
        if (wins < tier.vnum) return tier.lv;
    }
    return db::JjcLvlDef.count();
}

/// Everybody starts below the robots. The tutorial has a new player fill the teams.
void prepare(Player& player, AccountKind) {
    player.account().set_arena_rank(db::JjcRobotDef.count() + 1);
    // Both teams are copies, so later edits to team 0 do not reach the arena.
    auto& arena = player.state<state::Arena>();
    arena.set_fights_left(kMaxFights);
    *arena.mutable_defence() = player.team(0);
    *arena.mutable_attack() = player.team(0);
}

bool holdsCard(Player& player, int64_t wid) {
    const auto& arena = player.state<state::Arena>();
    const auto isHer = [wid](const cs::TeamCard& member) { return member.wid() == wid; };
    return std::ranges::any_of(arena.defence().teamcards(), isHer) ||
           std::ranges::any_of(arena.attack().teamcards(), isHer);
}

void sendAllInfo(Player& player, const cs::JjcReq&, cs::JjcRes& answer) {
    const auto& arena = player.state<state::Arena>();
    answer.set_msgtype(cs::PVP_ALL);
    cs::JjcInfo& info = *answer.mutable_info();
    cs::JjcBase& record = *info.mutable_jjcbase();
    record.set_top(player.account().arena_rank());
    record.set_vnum(arena.wins());
    record.set_fnum(arena.losses());
    record.set_lvl(tierFor(arena.wins()));
    info.set_fightnum(arena.fights_left());
    info.set_nextattacknumaddtime(arena.next_fight_at());
    info.set_chgnum(arena.changes_left());
    *info.mutable_team() = arena.defence();
    *info.mutable_attkteam() = arena.attack();
}

}  // namespace

void installArena(Registry& on) {
    on.operation(cs::CLT_JJC_ALL, sendAllInfo);
    on.hooks.prepare.push_back(prepare);
    // Sets the number rather than adding to it, so unused changes do not pile up.
    on.hooks.newDay.push_back([](Player& player) { player.state<state::Arena>().set_changes_left(kDailyChanges); });
    on.hooks.holdsCard.push_back(holdsCard);
}

}  // namespace devserver
