/*
 * Works out the ladder on demand: only the player's rank is stored, and the robots fill the other
 * ranks. From that it finds the robot at a rank, draws opponents and derives the records of both
 * sides. A robot's wins and losses are computed from the tables, so they need no storage either.
 */
#include "devserver/features/arena/Ladder.h"

#include "devserver/CardRules.h"
#include "devserver/Player.h"
#include "devserver/state/arena.pb.h"

namespace devserver {

namespace {

constexpr int kLeastReach = 5;
constexpr int kRanksPerReach = 5;  ///< an opponent stands at most a fifth of the way to the top
constexpr int kTopTierWins = 240;  ///< how far the best robot is past the last tier's threshold

/// Spreads the robots of a tier over the wins that the tier covers.
int winsOf(const db::JjcRobotRow& robot) {
    const db::JjcLvlRow* previous = db::JjcLvlDef.find(robot.jjcLv - 1);
    const int least = previous ? previous->vnum : 1;
    const int next = rowOf(db::JjcLvlDef, robot.jjcLv).vnum;
    int peers = 0;
    int behind = 0;
    for (const db::JjcRobotRow& other : db::JjcRobotDef) {
        if (other.jjcLv != robot.jjcLv) continue;
        ++peers;
        if (other.id > robot.id) ++behind;
    }
    // Lower ids have more peers behind them and get more wins. In a tier from 100 to 200 with four
    // robots, the best has 100 + 100 * 3 / 4 = 175 and the last 100, so none reaches the next
    // tier. The robot is its own peer, so the divisor is at least 1.
    return least + (next > 0 ? next - least : kTopTierWins) * behind / peers;
}

}  // namespace

int tierFor(int wins) {
    for (const db::JjcLvlRow& tier : db::JjcLvlDef) {
        if (wins < tier.vnum) return tier.lv;
    }
    // Wins past all thresholds belong to the last tier; the count is its number as long as tiers
    // are numbered from 1 without gaps.
    return db::JjcLvlDef.count();
}

const db::JjcRobotRow& robotAt(Player& player, int rank) {
    const int own = player.account().arena_rank();
    if (rank == own) refuse(kBadRequestTip);
    // The player takes up one rank, which moves the robots below down by one: for a player at 10,
    // rank 9 is id 9 and rank 11 is id 10.
    return rowOrRefuse(db::JjcRobotDef, rank < own ? rank : rank - 1);
}

int drawOpponentRank(Player& player, int except) {
    const int own = player.account().arena_rank();
    const int reach = std::max(kLeastReach, own / kRanksPerReach);
    // At rank 100 the reach is 20, which gives 80 to 99; at rank 3 it is 5, which gives 1 to 6
    // without 3. The range has at least six ranks and loses at most two, so the draw is never from
    // an empty list.
    const int best = std::max(1, own - reach);
    std::vector<int> ranks;
    for (int rank = best; rank <= best + reach; ++rank) {
        if (rank != own && rank != except) ranks.push_back(rank);
    }
    return player.random().pick(ranks);
}

std::vector<cs::CardRecord> cardsOf(const db::JjcRobotRow& robot) {
    std::vector<cs::CardRecord> cards;
    for (size_t slot = 0; slot < robot.cardId.size(); ++slot) {
        if (robot.cardId[slot] == 0) continue;
        // The last argument counts the cards kept, so an empty slot leaves no gap in the numbers.
        cards.push_back(makeCard(robot.cardId[slot], robot.cardLv[slot], std::ssize(cards) + 1));
    }
    return cards;
}

cs::JjcBase recordOf(const db::JjcRobotRow& robot, int rank) {
    cs::JjcBase record;
    record.set_top(rank);
    record.set_lvl(robot.jjcLv);
    record.set_vnum(winsOf(robot));
    record.set_fnum(record.vnum() * (2 + robot.id % 7) / 10);  // 20 to 80 % as many, the same every time
    return record;
}

cs::JjcBase recordOf(Player& player) {
    const auto& arena = player.state<state::Arena>();
    cs::JjcBase record;
    record.set_top(player.account().arena_rank());
    record.set_lvl(tierFor(arena.wins()));
    record.set_vnum(arena.wins());
    record.set_fnum(arena.losses());
    return record;
}

std::vector<cs::CardRecord> freshCards(Player& player, const cs::TeamRecord& team) {
    std::vector<cs::CardRecord> cards;
    for (const cs::TeamCard& member : team.teamcards()) {
        // Makes a copy, so healing does not touch the player's own card.
        cs::CardRecord& card = cards.emplace_back(player.card(member.wid()));
        card.set_hp(card.maxhp());
    }
    return cards;
}

}  // namespace devserver
