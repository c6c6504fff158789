/*
 * Copies the columns that a fight needs out of either card table and derives the wound state from
 * the HP. `setHp` compares with the maximum, so `become` must come first when both change.
 */
#include "app/data/cards/MonsterCard.h"

#include <algorithm>
#include <cmath>

#include "db/BattleTables.h"
#include "db/CardTables.h"

namespace game {

// Keeps a pointer to the row's name, so the row must outlive the card.
template <class Row>
MonsterCard::Kind::Kind(const Row& row, int type, int border)
    : name(&row.name),
      id(row.id),
      icon(row.icon),
      quality(row.quality),
      star(row.star),
      grade(row.grade),
      career(row.career),
      phy(row.phy),
      sp(row.sp),
      des(row.des),
      type(type),
      border(border) {}

MonsterCard::MonsterCard(const db::MonDef& row, int level)
    : kind_(row, row.type, row.border),
      maxHp_(static_cast<int>(std::floor(row.hp + row.hpXiu * (level - 1.0) / 100))) {}

MonsterCard::MonsterCard(const db::CardDef& row) : kind_(row, row.typeIcon, 0) {}

void MonsterCard::become(const db::CardDef& row, int level, int maxHp) {
    kind_ = Kind(row, row.typeIcon, 0);
    lv_ = level;
    maxHp_ = maxHp;
}

// With a maximum of 100, 24 gives ZHONGSHANG, 25 to 49 QINGSHANG, and 50 or more NORMAL.
void MonsterCard::setHp(int hp) {
    hp_ = std::max(hp, 0);
    if (hp_ == 0) {
        state_ = HpState::DEAD;
    } else if (hp_ < maxHp_ * 0.25) {
        state_ = HpState::ZHONGSHANG;
    } else {
        state_ = isPoYi() ? HpState::QINGSHANG : HpState::NORMAL;
    }
}

}  // namespace game
