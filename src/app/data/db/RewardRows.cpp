// The rewards that tables spell out in columns or constants of their own.

#include "app/data/db/EconomyTables.h"
#include "app/data/db/GiftTables.h"
#include "app/data/db/TaskTables.h"

namespace db {
namespace {

constexpr int kFirstChargeKey = 22;

// Keys of `moneyDesc`
constexpr int kGold = 1;
constexpr int kCrystal = 2;
constexpr int kDiamond = 3;
constexpr int kCureCoin = 7;

}  // namespace

// Reads five triples of kind, id and number from consecutive constants: keys 22 to 24 for the
// first reward, 34 to 36 for the last.
Rewards<5> firstChargeRewards() {
    Rewards<5> rewards;
    int key = kFirstChargeKey;
    for (Reward& reward : rewards) {
        reward = {static_cast<RewardKind>(constant(key)), constant(key + 1), constant(key + 2)};
        key += 3;
    }
    return rewards;
}

std::vector<Reward> TaskDef::getTaskAward() const {
    using enum RewardKind;
    std::vector<Reward> all;
    // A column of 0 means no such reward, so the list holds only what the row fills in, in the
    // order of the calls below.
    const auto add = [&all](int column, const Reward& reward) {
        if (column != 0) all.push_back(reward);
    };
    add(tili, {TILI, 0, tili});
    add(shuijing, {MONEY, kCrystal, shuijing});
    add(gold, {MONEY, kGold, gold});
    add(rmb, {MONEY, kDiamond, rmb});
    add(cardid, {CARD, cardid, 1});
    add(armid, {ARM, armid, 1});
    add(qcure, {MONEY, kCureCoin, qcure});
    // The two columns run in parallel, so `moneynum` needs at least as many entries as
    // `moneytype`.
    for (size_t i = 0; i < moneytype.size(); ++i) add(moneytype[i], {MONEY, moneytype[i], moneynum[i]});
    return all;
}

// The first filled column wins: a row with both a card and an item gives only the card. With none
// filled, the result is a default `Reward`.
Reward SigninDef::reward() const {
    if (cardid > 0) return {RewardKind::CARD, cardid, 1};
    if (armid > 0) return {RewardKind::ARM, armid, 1};
    if (itemType > 0) return {RewardKind::MONEY, itemType, itemNum};
    return {};
}

}  // namespace db
