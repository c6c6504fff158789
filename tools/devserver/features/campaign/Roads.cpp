/*
 * Decides which node a team reaches next. `takeRoad` either draws a road by weight or looks for
 * one that leads to the wanted node and whose condition `meets` finds fulfilled. The columns of a
 * node's roads run in parallel, so one index serves the target, weight, condition and value.
 */
#include "devserver/features/campaign/Roads.h"

#include <numeric>

#include "db/CardTables.h"
#include "devserver/Refusal.h"

namespace devserver {

namespace {

/// Conditions come in pairs, numbered from 1: the odd id asks for a measure of the team, the even one for its lack.
enum ConditionPair { kLastGrade = 6, kLastCareer = 11, kLevels, kScout, kCardKind, kCards };

int contribution(const cs::CardRecord& card, int pair, int value) {
    const db::CardDef& kind = rowOf(db::cardDef, card.id());
    if (pair <= kLastGrade) return kind.grade == pair;
    // Pairs 7 to 11 stand for careers 1 to 5.
    if (pair <= kLastCareer) return kind.career == pair - kLastGrade;
    switch (pair) {
        case kLevels: return card.lvl();
        case kScout: return card.zhancha();
        case kCardKind: return card.id() == value;
        case kCards: return 1;
        default: return 0;
    }
}

bool meets(const std::vector<cs::CardRecord>& team, int condition, int value) {
    if (condition == 0) return true;
    const int pair = (condition + 1) / 2;
    int measure = 0;
    for (const cs::CardRecord& card : team) measure += contribution(card, pair, value);
    // For a card kind the value is the card's id, not an amount, so one such card is enough.
    // Condition 29 with value 4 asks for at least four cards, and 30 for fewer than four.
    const bool reached = measure >= (pair == kCardKind ? 1 : value);
    return reached == (condition % 2 == 1);
}

int drawRoad(const db::TollgateDef& from, engine::Random& random) {
    int roll = random.between(1, std::accumulate(from.weight.begin(), from.weight.end(), 0));
    for (size_t road = 0; road < from.weight.size(); ++road) {
        // With weights 30, 50 and 20, a roll of 60 drops to 30, then to -20, and takes the second
        // road.
        roll -= from.weight[road];
        if (roll <= 0) return from.branchid[road];
    }
    return from.branchid[0];
}

}  // namespace

const db::TollgateDef& takeRoad(const db::TollgateDef& from, int wanted, const std::vector<cs::CardRecord>& team,
                                engine::Random& random) {
    if (from.isEnd) refuse("已經抵達終點了");
    // A drawn road is taken without looking at its condition.
    if (wanted == 0) return rowOf(db::tollgateDef, drawRoad(from, random));
    for (size_t road = 0; road < from.branchid.size(); ++road) {
        if (from.branchid[road] == wanted && meets(team, from.condiId[road], from.condiVal[road])) {
            return rowOf(db::tollgateDef, wanted);
        }
    }
    refuse("隊伍不符合這條路的條件");
}

}  // namespace devserver
