/*
 * Tests a team's cards against one numbered road condition: the id picks a comparison from a
 * table, and its parity says whether that comparison has to succeed or fail.
 */
#include "app/data/campaign/RoadConditions.h"

#include "app/data/cards/CardManager.h"

namespace game {
namespace {

template <int kGrade>
bool hasGrade(const CardManager& cards, int team, int count) {
    return cards.getCardNumByGrade(kGrade, team) >= count;
}

template <int kCareer>
bool hasCareer(const CardManager& cards, int team, int count) {
    return cards.getCardNumByCareer(kCareer, team) >= count;
}

/// The tests of the odd ids 1, 3, 5 and on.
constexpr bool (*condiFuncs[])(const CardManager&, int, int) = {
    hasGrade<GRADE::ZHI>,
    hasGrade<GRADE::BING>,
    hasGrade<GRADE::QIANG>,
    hasGrade<GRADE::XIONG>,
    hasGrade<GRADE::KUANG>,
    hasGrade<GRADE::SHEN>,
    hasCareer<CAREER::ANSHA>,
    hasCareer<CAREER::BAIREN>,
    hasCareer<CAREER::ZHUIJI>,
    hasCareer<CAREER::SHOUHU>,
    hasCareer<CAREER::JIMOU>,
    [](const CardManager& cards, int team, int total) { return cards.getTeamPlayerTotalLv(team) >= total; },
    [](const CardManager& cards, int team, int total) { return cards.getTeamPlayerTotalSpy(team) >= total; },
    [](const CardManager& cards, int team, int cardId) { return cards.isTeamPlayerByIdExist(team, cardId); },
    [](const CardManager& cards, int team, int count) { return cards.getTeamPlayerNum(team) >= count; },
};

}  // namespace

bool meetsRoadCondition(const CardManager& cards, int team, int conditionId, int value) {
    // The bound follows the table's length, so a test appended there opens two more ids, while one
    // inserted earlier would shift the ids of those behind it.
    if (conditionId < 1 || conditionId > 2 * std::ssize(condiFuncs)) return false;
    const bool mustReach = conditionId % 2 == 1;
    // Both ids of a pair share an entry: 13 and 14 give index 6, the first career test. With value
    // 2, id 13 needs two such cards and id 14 holds with fewer.
    return condiFuncs[(conditionId - 1) / 2](cards, team, value) == mustReach;
}

}  // namespace game
