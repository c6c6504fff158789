/*
 * Runs the player's arena: fights and their recovery, the opponent on offer, the battle, glory
 * income and the top list, plus raids that borrow the same battle. A fight takes two requests:
 * entering stores a bout with its robot and scouting outcome, and the line-up request resolves it
 * and keeps the result. Ladder and raid share that single bout, told apart by its raid flag, so
 * entering one kind replaces a bout of the other. Progress is kept in the arena state, but the
 * rank in the account.
 */
#include "devserver/features/arena/Arena.h"

#include <array>

#include "devserver/Registry.h"
#include "devserver/features/arena/Ladder.h"
#include "devserver/features/battle/Fight.h"
#include "devserver/state/arena.pb.h"

namespace devserver {

namespace {

constexpr int kMaxFights = 5;
constexpr int64_t kFightInterval = 30 * kMinute;
constexpr int kRefillPrice = 50;
constexpr int kDailyChanges = 5;
constexpr int64_t kMaxGlory = 800000;
constexpr int kTopListSize = 20;

/// The strongest robot that a raid of each level may meet, and how many it is drawn from.
constexpr std::array kRaidRobots{1900, 1500, 1050, 600, 300, 150};
constexpr int kRaidChoice = 50;

/// Everybody starts below the robots. The tutorial has a new player fill the teams.
void prepare(Player& player, AccountKind) {
    // One past the last robot, so at the start the id of each robot is also its rank.
    player.account().set_arena_rank(db::JjcRobotDef.count() + 1);
    auto& arena = player.state<state::Arena>();
    arena.set_fights_left(kMaxFights);
    *arena.mutable_defence() = player.team(0);
    *arena.mutable_attack() = player.team(0);
}

void recoverFights(Player& player) {
    auto& arena = player.state<state::Arena>();
    if (arena.fights_left() >= kMaxFights) return;
    // Zero means that no timer is running; the first missing fight starts one.
    if (arena.next_fight_at() == 0) arena.set_next_fight_at(player.now() + kFightInterval);
    // Catches up on all intervals that have passed: with 2 fights left, the next due at minute 30
    // and the clock at 70, fights come back at 30 and 60, which leaves 4 and the next due at 90.
    while (arena.fights_left() < kMaxFights && arena.next_fight_at() <= player.now()) {
        arena.set_fights_left(arena.fights_left() + 1);
        arena.set_next_fight_at(arena.next_fight_at() + kFightInterval);
    }
    if (arena.fights_left() == kMaxFights) arena.clear_next_fight_at();
}

void earnGlory(Player& player, int64_t hours) {
    const db::JjcTopRow* income = db::JjcTopDef.find(player.account().arena_rank());
    // Glory stops at the cap: with 799950 in stock, at most 50 more is paid. A rank without a row
    // in the income table earns nothing.
    const int64_t room = kMaxGlory - player.stock(kGlory);
    if (income && room > 0) player.earn(kGlory, std::min(room, hours * income->gloryPerHour));
}

/// The hours count from the first victory, before which a rank earns nothing.
void payIncome(Player& player) {
    auto& arena = player.state<state::Arena>();
    const int64_t hours = (player.now() - arena.glory_paid_at()) / kHour;
    if (!arena.has_glory_paid_at() || hours <= 0) return;
    earnGlory(player, hours);
    // Moves on by whole hours only, so that the rest is not lost: after 2 hours 40 minutes, two
    // hours are paid and 40 minutes count towards the next. It moves even when the cap or the rank
    // let nothing be paid.
    arena.set_glory_paid_at(arena.glory_paid_at() + hours * kHour);
}

cs::JjcRes answerOf(cs::PVP_MSG_TYPE kind) {
    cs::JjcRes answer;
    answer.set_msgtype(kind);
    return answer;
}

void sendAllInfo(Player& player, const cs::JjcReq&) {
    const auto& arena = player.state<state::Arena>();
    cs::JjcRes answer = answerOf(cs::PVP_ALL);
    cs::JjcInfo& info = *answer.mutable_info();
    *info.mutable_jjcbase() = recordOf(player);
    info.set_fightnum(arena.fights_left());
    info.set_nextattacknumaddtime(arena.next_fight_at());
    info.set_chgnum(arena.changes_left());
    *info.mutable_team() = arena.defence();
    *info.mutable_attkteam() = arena.attack();
    player.answer(answer);
}

/// Free of charge while fights are left: the client may not know that one has come back.
void buyFights(Player& player, const cs::JjcReq& request) {
    auto& arena = player.state<state::Arena>();
    if (arena.fights_left() <= 0) {
        player.pay(kDiamond, kRefillPrice);
        // Sets the full number rather than adding to it, and the timer stops because nothing is
        // left to recover.
        arena.set_fights_left(kMaxFights);
        arena.clear_next_fight_at();
    }
    sendAllInfo(player, request);
}

cs::JjcEnemy enemyOf(Player& player, const db::JjcRobotRow& robot, int rank) {
    cs::JjcEnemy enemy;
    enemy.set_name(robot.name);
    enemy.set_rolelvl(robot.roleLv);
    *enemy.mutable_jjcbase() = recordOf(robot, rank);
    for (const cs::CardRecord& card : cardsOf(robot)) *enemy.add_cards() = card;
    enemy.set_chgnum(player.state<state::Arena>().changes_left());
    return enemy;
}

cs::JjcEnemy currentOpponent(Player& player) {
    auto& arena = player.state<state::Arena>();
    // Zero means that no opponent has been drawn. The drawn rank is stored, so asking again shows
    // the same robot until a ladder fight or a change.
    if (arena.opponent_rank() == 0) arena.set_opponent_rank(drawOpponentRank(player, 0));
    return enemyOf(player, robotAt(player, arena.opponent_rank()), arena.opponent_rank());
}

void sendOpponent(Player& player, const cs::JjcReq&) {
    cs::JjcRes answer = answerOf(cs::PVP_SELF_ENEMY);
    *answer.mutable_selfenemy() = currentOpponent(player);
    player.answer(answer);
}

void changeOpponent(Player& player, const cs::JjcReq&) {
    auto& arena = player.state<state::Arena>();
    if (arena.changes_left() <= 0) refuse("更換對手的次數已用完");
    arena.set_changes_left(arena.changes_left() - 1);
    // Excluding the old rank makes the change bring a different robot. The count goes down before
    // this because the answer carries it.
    arena.set_opponent_rank(drawOpponentRank(player, arena.opponent_rank()));
    cs::JjcRes answer = answerOf(cs::PVP_ENEMY_ONE);
    *answer.mutable_enemy() = currentOpponent(player);
    player.answer(answer);
}

Army attackersOf(Player& player, const state::Bout& bout) {
    // Raids use the first campaign team, ladder fights the arena's attack team.
    const cs::TeamRecord& team = bout.raid() ? player.team(0) : player.state<state::Arena>().attack();
    if (team.teamcards().empty()) refuse("隊伍不能沒有武將");
    return armyOf(freshCards(player, team));
}

Army defendersOf(const state::Bout& bout) {
    return armyOf(cardsOf(rowOf(db::JjcRobotDef, bout.robot())));
}

/// Entering the same bout again does not scout again.
void enterBout(Player& player, const db::JjcRobotRow& robot, bool raid) {
    state::Bout& bout = *player.state<state::Arena>().mutable_bout();
    // A bout is kept only while it is unfought and has the same robot and kind. Clearing also
    // drops an old result, which the line-up request would otherwise send back instead of
    // fighting.
    if (bout.robot() != robot.id || bout.raid() != raid || bout.has_result()) {
        bout.Clear();
        bout.set_robot(robot.id);
        bout.set_raid(raid);
        // Needs the robot and the raid flag set above, since both armies are chosen by them.
        bout.set_scouted(scout(attackersOf(player, bout), defendersOf(bout), player.random()));
    }
    cs::JjcRes answer = answerOf(cs::PVP_ENTER);
    answer.mutable_enter()->set_succ(0);
    answer.mutable_enter()->set_spy(bout.scouted());
    player.answer(answer);
}

/// The fight is spent when it is fought, so a second tap on the button costs nothing.
void enter(Player& player, const cs::JjcReq& request) {
    cs::JjcRes failure = answerOf(cs::PVP_ENTER);
    failure.mutable_enter()->set_succ(Refusal::kFailed);
    player.ifRefused(failure);

    const auto& arena = player.state<state::Arena>();
    if (arena.fights_left() <= 0) refuse("挑戰次數已用完");
    // The client names the rank it was shown, so an outdated opponent on its screen is not fought
    // by mistake.
    if (request.enter().enemytop() != arena.opponent_rank()) refuse("對手已經改變了");
    enterBout(player, robotAt(player, arena.opponent_rank()), false);
}

/// A victory takes the robot's rank, if it is the better one, and pays an hour's glory at once.
void settleLadder(Player& player, const state::Bout& bout, bool won) {
    auto& arena = player.state<state::Arena>();
    arena.set_fights_left(arena.fights_left() - 1);
    // Starts the recovery timer at once if this was the first fight missing.
    recoverFights(player);
    // Makes the next opponent be drawn around the rank that holds after this fight.
    arena.clear_opponent_rank();
    player.record(Deed::ArenaFight);
    if (!won) return arena.set_losses(arena.losses() + 1);

    arena.set_wins(arena.wins() + 1);
    // The id stands for the rank, which is exact for robots above the player. For one below, the
    // smaller number keeps the player's rank: from rank 5, beating id 3 gives 3 and beating id 9
    // leaves 5.
    player.account().set_arena_rank(std::min(player.account().arena_rank(), bout.robot()));
    // The first victory starts the income clock. The hour paid below is reckoned at the new rank
    // and does not move that clock.
    if (!arena.has_glory_paid_at()) arena.set_glory_paid_at(player.now());
    earnGlory(player, 1);
    player.record(Deed::ArenaWin);
}

void resolve(Player& player, state::Bout& bout, int formation) {
    // Built from the team as it is now, which may differ from the one that scouted. An empty team
    // or an unknown formation refuses before the result is created, so the bout stays open for
    // another try.
    Army attackers = attackersOf(player, bout);
    takeFormation(attackers, formation, formationLevel(player, formation));
    Fight fight(std::move(attackers), defendersOf(bout), bout.scouted(), player.random());
    cs::JjcFightRes& result = *bout.mutable_result();
    // Both phases write to the same hurt record, and the grade is read after the second.
    fight.melee(*result.mutable_hurt());
    fight.chase(*result.mutable_hurt());
    result.set_succ(0);
    result.set_star(fight.grade());
    if (bout.raid()) {
        player.state<state::Arena>().set_raid_won(isVictory(fight.grade()));
    } else {
        settleLadder(player, bout, isVictory(fight.grade()));
    }
}

void lineUp(Player& player, const cs::JjcReq& request) {
    cs::JjcRes answer = answerOf(cs::PVP_FIGHT);
    answer.mutable_fight()->set_succ(Refusal::kFailed);
    player.ifRefused(answer);

    auto& arena = player.state<state::Arena>();
    if (!arena.has_bout()) refuse(kBadRequestTip);
    // A bout is resolved once; repeating the request sends the stored result without spending
    // another fight.
    if (!arena.bout().has_result()) resolve(player, *arena.mutable_bout(), request.lineup().lineup());
    *answer.mutable_fight() = arena.bout().result();
    player.answer(answer);
}

/// Who holds a rank, as the top list and its detail show them.
struct Contender {
    std::string name;
    int level;
    cs::JjcBase record;
    std::vector<cs::CardRecord> cards;
};

Contender contenderAt(Player& player, int rank) {
    // The player's own rank has to be handled apart, as robotAt refuses it.
    if (rank != player.account().arena_rank()) {
        const db::JjcRobotRow& robot = robotAt(player, rank);
        return {robot.name, robot.roleLv, recordOf(robot, rank), cardsOf(robot)};
    }
    // An empty defence is shown as the first campaign team instead.
    const cs::TeamRecord& defence = player.state<state::Arena>().defence();
    return {player.account().name(), player.base().lvl(), recordOf(player),
            freshCards(player, defence.teamcards().empty() ? player.team(0) : defence)};
}

void sendTopList(Player& player, const cs::JjcReq&) {
    cs::JjcRes answer = answerOf(cs::PVP_TOP);
    for (int rank = 1; rank <= kTopListSize; ++rank) {
        const Contender contender = contenderAt(player, rank);
        cs::JjcTopOne& line = *answer.mutable_top()->add_one();
        line.set_name(contender.name);
        line.set_rolelvl(contender.level);
        line.set_jjclvl(contender.record.lvl());
        // The first card stands for the whole team in the list, so a contender needs at least one.
        line.set_cardid(contender.cards.at(0).id());
        line.set_cardlvl(contender.cards.at(0).lvl());
        line.set_top(rank);
        line.set_win(contender.record.vnum());
    }
    player.answer(answer);
}

void sendTeamView(Player& player, const cs::JjcReq& request) {
    const Contender contender = contenderAt(player, request.view().top());
    cs::JjcRes answer = answerOf(cs::PVP_VIEW);
    answer.mutable_cards()->Add(contender.cards.begin(), contender.cards.end());
    player.answer(answer);
}

}  // namespace

void beginRaid(Player& player, int level) {
    if (level < 1 || level > std::ssize(kRaidRobots)) refuse(kBadRequestTip);
    // The level picks the lowest id and the draw adds up to 49, so level 6 meets ids 150 to 199.
    const int robotId = kRaidRobots[level - 1] + player.random().between(0, kRaidChoice - 1);
    const db::JjcRobotRow& robot = rowOf(db::JjcRobotDef, robotId);
    // Forgets an earlier raid's outcome, so that ending this one unfought counts as not won.
    player.state<state::Arena>().clear_raid_won();

    cs::JjcRes answer = answerOf(cs::PVP_ENEMY_ONE);
    *answer.mutable_enemy() = enemyOf(player, robot, robot.id);
    answer.mutable_enemy()->set_flag(1);
    player.answer(answer);
    enterBout(player, robot, true);
}

bool endRaid(Player& player) {
    auto& arena = player.state<state::Arena>();
    const bool won = arena.raid_won();
    arena.clear_raid_won();
    // A ladder bout is left alone, along with its result.
    if (arena.bout().raid()) arena.clear_bout();
    if (player.loaded()) sendAllInfo(player, {});
    return won;
}

void installArena(Registry& on) {
    on.operation(cs::CLT_JJC_ALL, sendAllInfo);
    on.operation(cs::CLT_JJC_ATTK_NUM_BUY, buyFights);
    on.operation(cs::CLT_JJC_SELF_ENEMY, sendOpponent);
    on.operation(cs::CLT_JJC_GET_ONE, changeOpponent);
    on.operation(cs::CLT_JJC_ENTER, enter);
    on.operation(cs::CLT_JJC_LINEUP, lineUp);
    on.operation(cs::CLT_JJC_TOP, sendTopList);
    on.operation(cs::CLT_JJC_VIEW, sendTeamView);
    on.hooks.prepare.push_back(prepare);
    // Overwrites the count, so unused changes do not carry over.
    on.hooks.newDay.push_back([](Player& player) { player.state<state::Arena>().set_changes_left(kDailyChanges); });
    on.hooks.tick.push_back(recoverFights);
    on.hooks.tick.push_back(payIncome);
}

}  // namespace devserver
