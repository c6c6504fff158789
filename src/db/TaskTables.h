#pragma once

#include <vector>

#include "db/Table.h"

namespace db {

/// What a task of the task board counts.
enum class TaskCondition {
    ROLELVUP = 1,
    TOLLGATEWIN = 2,
    KILLNPC = 3,
    GETEQUIP = 4,
    TOLLGATEWINN = 5,
    STRENUP = 6,
    CURECARD = 7,
    TOLLGATEPASS = 8,
    STARUP = 9,
    KILLBOSS = 10,
    BATTLEWIN = 11,
    VIPLVUP = 12,
    JJCWIN = 13,
    JJCJOIN = 14,
    FORGESUCC = 15,
    PVPRANK = 16,
    RECRUITCARD = 17,
    TRAINCARD = 18,
    STUNTCARD = 19,
    ASSISTCARD = 20,
    EXPLORE = 21,
    EXPLOREDEPT = 22,
    VENTURE = 23,
};

/// What a task of the seven-day activity counts.
enum class RegTaskKind {
    FREE = 1,
    PLAYERLV = 2,
    TEAMLV = 3,
    PAY = 4,
    TEN_RECRUIT_COUNT = 5,
    LEVEL = 6,
    FORGE_ARM_MORETHAN_4 = 7,
    PVP_RANK = 8,
    EXPLORE = 9,
    STUNT_COUNT = 10,
    GOLD_CARD_BREAK_COUNT = 11,
};

/// The column that a task's reward comes from. `STUFF` is any of the four that name their money type.
enum class TaskRewardType { TILI = 1, CRYSTAL, GOLD, RMB, CARD, ARM, QCURE, STUFF };

struct TaskReward {
    TaskRewardType type;
    Reward goods;
};

/// A task of the task board.
struct TaskDef : Row {
    int id = number("id");
    int tasktype = number("tasktype");  ///< 1 main, 2 daily, 3 weekly
    std::string title = text("title");
    std::string miaoshu = text("miaoshu");  ///< the description
    int iconid = number("iconid");
    TaskCondition conditioncdt = TaskCondition{number("conditioncdt")};
    Numbers<3> conditionval = numbers<3>("conditionval");
    int goto_ = number("goto");       ///< go-to code 1-12; 0 hides the button
    int gotomap = number("gotomap");  ///< the section of go-to codes 4 and 5
    int tili = number("tili");
    int shuijing = number("shuijing");
    int gold = number("gold");
    int rmb = number("rmb");  ///< diamonds
    int cardid = number("cardid");
    int armid = number("armid");
    int qcure = number("qcure");
    Numbers<4> moneytype = numbers<4>("moneytype");
    Numbers<4> moneynum = numbers<4>("moneynum");
    int once = number("once");
    int preid = number("preid");
    int daynum = number("daynum");
    int weeknum = number("weeknum");
    int minlvl = number("minlvl");
    int maxlvl = number("maxlvl");

    /// The reward columns that are not 0, in the order above.
    std::vector<TaskReward> getTaskAward() const;
};

/// A task of the seven-day activity.
struct RegTaskDef : Row {
    int id = number("id");
    int giftType = number("giftType");  ///< tab 1-3
    int day = number("day");
    RegTaskKind type = RegTaskKind{number("type")};
    int needNum = number("needNum");  ///< the target; a section id on tab 2
    std::string desc = text("desc");
    Rewards<2> rewards = triples<2>("rewardType", "rewardId", "rewardNum");
};

/// The discounted goods of one day of the seven-day activity.
struct RegTaskShopDef : Row {
    int id = number("id");
    int day = number("day");
    int type = number("type");  ///< 1 card, 2 arm
    int giftId = number("giftId");
    int diamond = number("diamond");

    Reward reward() const { return {static_cast<RewardKind>(type), giftId, 1}; }
};

/// A slot of the sign-in calendar, keyed by `signinKey`.
struct SigninDef : Row {
    int day = number("day");
    int itemType = number("itemType");  ///< money id, or 0
    int itemNum = number("itemNum");
    int armid = number("armid");
    int cardid = number("cardid");
    std::string name = text("name");
    std::string tips = text("tips");
    int vip = number("vip");  ///< the VIP level that doubles the money; 0 for none

    /// True for the days that a month lacks.
    bool empty() const { return itemType == 0 && armid == 0 && cardid == 0; }
    /// A card wins over an arm, and an arm over money.
    Reward reward() const;
    /// `itemNum`, doubled for a player of the row's VIP level.
    int countFor(int vipLevel) const { return vip != 0 && vipLevel >= vip ? 2 * itemNum : itemNum; }
};

extern const Table<TaskDef> taskDef;
extern const Table<RegTaskDef> regTaskDef;
extern const Table<RegTaskShopDef> regTaskShopDef;
extern const Table<SigninDef> signinDef;

constexpr int kSigninSlotsPerMonth = 31;

/// Month and slot count from 1.
constexpr int signinKey(int month, int slot) {
    return (month - 1) * kSigninSlotsPerMonth + slot;
}

}  // namespace db
