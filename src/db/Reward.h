#pragma once

namespace db {

/// What the id of a reward names: a `cardDef` key, an `armDef` key, a `moneyDesc` key, or nothing.
enum class RewardKind { NONE = 0, CARD = 1, ARM = 2, MONEY = 3, TILI = 4 };

/// One reward slot of a gift table: kind, id and count.
struct Reward {
    RewardKind kind = RewardKind::NONE;
    int id = 0;
    int num = 0;

    bool empty() const { return kind == RewardKind::NONE; }
    bool operator==(const Reward&) const = default;
};

}  // namespace db
