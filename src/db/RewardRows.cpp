// The rewards that tables spell out in columns or constants of their own.

#include "db/EconomyTables.h"
#include "db/GiftTables.h"
#include "db/TaskTables.h"

namespace db {
namespace {

// Slot i, counted from 0, reads its kind, id and count from keys 22 + 3i to 24 + 3i, so the third
// slot uses 28, 29 and 30.
constexpr int kFirstChargeKey = 22;

// Keys of `moneyDesc`
constexpr int kGold = 1;
constexpr int kCrystal = 2;
constexpr int kDiamond = 3;
constexpr int kCureCoin = 7;

}  // namespace

Rewards<5> firstChargeRewards() {
    Rewards<5> rewards;
    int key = kFirstChargeKey;
    for (Reward& reward : rewards) {
        // A missing constant counts as 0, so a slot without rows becomes an empty reward and keeps
        // its place.
        reward = {static_cast<RewardKind>(constant(key)), constant(key + 1), constant(key + 2)};
        key += 3;
    }
    return rewards;
}

std::vector<TaskReward> TaskDef::getTaskAward() const {
    using enum TaskRewardType;
    std::vector<TaskReward> all;
    // Only 0 means unset here; a negative column would still be listed.
    const auto add = [&all](TaskRewardType type, int column, const Reward& goods) {
        if (column != 0) all.push_back({type, goods});
    };
    add(TILI, tili, {RewardKind::TILI, 0, tili});
    add(CRYSTAL, shuijing, {RewardKind::MONEY, kCrystal, shuijing});
    add(GOLD, gold, {RewardKind::MONEY, kGold, gold});
    add(RMB, rmb, {RewardKind::MONEY, kDiamond, rmb});
    add(CARD, cardid, {RewardKind::CARD, cardid, 1});
    add(ARM, armid, {RewardKind::ARM, armid, 1});
    add(QCURE, qcure, {RewardKind::MONEY, kCureCoin, qcure});
    for (size_t i = 0; i < moneytype.size(); ++i) {
        // The money id decides, not the count, so an id paired with count 0 still adds an entry.
        add(STUFF, moneytype[i], {RewardKind::MONEY, moneytype[i], moneynum[i]});
    }
    return all;
}

Reward SigninDef::reward() const {
    // The first positive column wins: card before equipment before item.
    if (cardid > 0) return {RewardKind::CARD, cardid, 1};
    if (armid > 0) return {RewardKind::ARM, armid, 1};
    if (itemType > 0) return {RewardKind::MONEY, itemType, itemNum};
    return {};
}

}  // namespace db
