#pragma once

#include <string>

#include "app/data/cards/CardKinds.h"

namespace db {
struct CardDef;
struct MonDef;
}  // namespace db

namespace game {

/// An enemy of a campaign fight, and all that a fight needs to know of any card.
class MonsterCard {
public:
    /// Its HP stays 0 until `setHp`. The level decides the maximum and nothing else.
    MonsterCard(const db::MonDef& row, int level);
    MonsterCard(const MonsterCard&) = default;
    MonsterCard& operator=(const MonsterCard&) = default;
    virtual ~MonsterCard() = default;

    /// A key of `monDef`, or of `cardDef` for an owned card.
    int getId() const { return kind_.id; }
    const std::string& getName() const { return *kind_.name; }
    int getIconId() const { return kind_.icon; }
    int getQuality() const { return kind_.quality; }
    int getStar() const { return kind_.star; }
    static constexpr int getMaxStar() { return 5; }
    int getGrade() const { return kind_.grade; }
    int getCareer() const { return kind_.career; }
    /// The column `type` of a monster, and `typeIcon` of an owned card.
    int getType() const { return kind_.type; }
    /// The frame in battle; 0 for an owned card.
    int getBorder() const { return kind_.border; }
    int getPhyNum() const { return kind_.phy; }
    int getPlotNum() const { return kind_.sp; }
    int getDefenceNum() const { return kind_.des; }
    /// 0 for a monster.
    int getLv() const { return lv_; }

    int getHp() const { return hp_; }
    int getMaxHp() const { return maxHp_; }
    /// A negative value counts as 0.
    void setHp(int hp);
    /// As of the last `setHp`.
    HpState getState() const { return state_; }
    /// Below half of its HP a card is drawn broken.
    bool isPoYi() const { return hp_ < maxHp_ * 0.5; }

protected:
    explicit MonsterCard(const db::CardDef& row);
    void become(const db::CardDef& row, int level, int maxHp);

private:
    /// The columns that both tables have.
    struct Kind {
        template <class Row>
        Kind(const Row& row, int type, int border);

        const std::string* name;
        int id, icon, quality, star, grade, career, phy, sp, des, type, border;
    };

    Kind kind_;
    int lv_ = 0;
    int hp_ = 0;
    int maxHp_ = 0;
    HpState state_ = HpState::NORMAL;
};

}  // namespace game
