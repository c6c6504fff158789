#pragma once

#include <cstdint>
#include <vector>

namespace game {

enum class ResultGrade { Wansheng = 1, Shengli, Xiaosheng, Xiaobai, Dabai, Wanbai };

constexpr bool isDefeat(ResultGrade grade) {
    return grade > ResultGrade::Xiaosheng;
}

/// What the award screen shows of a campaign fight's award.
struct FightAward {
    int roleExp = 0;
    int64_t gold = 0;
    std::vector<int> cardExps;  ///< by team slot
    int mvpIdx = -1;            ///< a team slot from 0, or -1
    int cardId = 0;
    int armId = 0;
    int64_t cardWid = 0;

    bool hasDrop() const { return cardId > 0 || armId > 0; }
};

/// How a fight ended. An arena fight has nothing but its grade.
struct ResultInfo {
    bool isPvp = false;
    ResultGrade star{};  ///< as the server sent it, so perhaps none of the six
    FightAward award;
    bool isEnd = false;  ///< the award ended the section
    int teamIndex = 0;
};

}  // namespace game
