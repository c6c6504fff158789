/*
 * Mirrors the server's record of an owned card and computes from it what healing and evolving
 * need. `changeCardData` is the one path for a whole record, used by the constructor and for later
 * updates alike. The player's record, the clock and the arena are reached through the shared
 * `CardOwner` at each call, so results that depend on them can change without a new card record.
 */
#include "app/data/cards/PlayerCard.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "app/data/Rows.h"
#include "app/data/cards/CardOwner.h"
#include "app/data/login/PlayerRecord.h"
#include "app/data/login/ServerClock.h"
#include "config/Message.h"
#include "db/EconomyTables.h"
#include "db/GrowthTables.h"
#include "engine/base/Text.h"
#include "proto/common.pb.h"

namespace game {

using namespace engine;

namespace {

constexpr double kShortestCure = 8;
constexpr int kCheapestCure = 70;
constexpr unsigned kBreakthroughBits = 0b111;

}  // namespace

PlayerCard::PlayerCard(const db::CardDef& row, const cs::CardRecord& record, std::shared_ptr<const CardOwner> owner)
    : MonsterCard(row), owner_(std::move(owner)), cardInfo_(&row) {
    // `cardInfo_` already holds `row` here, which stays as the kind if the record's id has no row.
    changeCardData(record);
}

void PlayerCard::changeCardData(const cs::CardRecord& record) {
    if (const db::CardDef* row = reportedRow(db::cardDef, record.id())) cardInfo_ = row;
    become(*cardInfo_, record.lvl(), record.maxhp());
    // Must follow `become`, since the wound state is measured against the new maximum.
    setHp(record.hp());
    wId_ = record.wid();
    exp_ = record.exp();
    const db::CardlvlDef* level = reportedRow(db::cardlvlDef, record.lvl());
    maxExp_ = level ? level->maxExp : 0;

    takeArms(record);
    resetStunts(record.ones());
    takeAttributes(record);
    assistFightFlag_ = record.flag();
    evolve_ = {record.evolvelvl(), record.evolveexp(), record.evolveupgrade()};
}

void PlayerCard::takeArms(const cs::CardRecord& record) {
    armOpenNum_ = record.maxarmnum();
    for (const cs::CardArm& entry : record.arms()) {
        // The wire counts slots from 0 and the map from 1, so `idx` 0 is key 1. The same arm id is
        // updated in place; another one replaces the arm.
        const auto worn = arms_.find(entry.idx() + 1);
        if (worn != arms_.end() && worn->second.getId() == entry.arm().armid()) {
            worn->second.chgArmData(entry.arm());
        } else {
            equipArm(entry.idx(), entry.arm().armid(), entry.arm().wid());
        }
    }
}

void PlayerCard::takeAttributes(const cs::CardRecord& record) {
    const cs::CardStren& stren = record.stren();
    strenInfo_ = {.wuli = record.wuli(),
                  .zhili = record.zhili(),
                  .fangyu = record.fangyu(),
                  .shanbi = record.shanbi(),
                  .mingzhong = record.mingzhong(),
                  .zhencha = record.zhancha(),
                  .zhansha = record.zhan(),
                  .xingyun = record.xingyun(),
                  .zhuiji = record.zhuiji(),
                  .wuliLv = stren.wulilvl(),
                  .zhiliLv = stren.zhililvl(),
                  .fangyuLv = stren.fangyulvl(),
                  .wuliExp = stren.wuliexp(),
                  .zhiliExp = stren.zhiliexp(),
                  .fangyuExp = stren.fangyuexp()};
}

bool PlayerCard::isInPvpTeam() const {
    // Without a living arena no card counts as fighting there.
    return owner_->arena && owner_->arena->holdsCard(wId_);
}

// The slot is emptied first because `emplace` would keep an arm already under that key. An `armId`
// without a row therefore leaves the slot empty.
void PlayerCard::equipArm(int slot, int armId, Wid armWid) {
    unEquipArm(slot);
    if (const auto arm = Arm::create(armId, armWid)) arms_.emplace(slot + 1, *arm);
}

void PlayerCard::unEquipArm(int slot) {
    arms_.erase(slot + 1);
}

void PlayerCard::setOnCureEndTime(int64_t serverTime) {
    cureEndTime_ = serverTime;
    // Seconds become milliseconds: an end at 1060 with the clock at 1000 gives 60000. The value is
    // taken once and doesn't follow the clock, while `isOnCure` compares anew at each call.
    restOfCureTime_ = (serverTime - owner_->clock.getSvrTime()) * 1000;
}

bool PlayerCard::isOnCure() const {
    return cureEndTime_ > owner_->clock.getSvrTime();
}

// The server rounds as these two do, so the order of their operations matters.

double PlayerCard::getCureCostSec() const {
    if (getMaxHp() <= 0) return kShortestCure;
    const double lostShare = static_cast<double>(getMaxHp() - getHp()) / getMaxHp();
    // At level 18 with 5 stars and half the HP lost: 20³ / 100 = 80, times 0.5 * 5 / 2.5 = 1, plus
    // 8, gives 88 seconds. The VIP reduction comes off afterwards, and the result never drops
    // below 8.
    double seconds = std::pow(getLv() + 2, 3) / 100 * (lostShare * getStar() / 2.5) + kShortestCure;
    if (const db::VipDef* vip = db::vipDef.find(owner_->record.vip)) seconds -= vip->decCureTime;
    return std::max(seconds, kShortestCure);
}

int PlayerCard::getCureCostGold() const {
    if (getMaxHp() <= 0) return kCheapestCure;
    const double lostHp = getMaxHp() - getHp();
    // At level 10 with 4 stars and 50 of 100 HP lost: 30 * 5 * 50 / 100 * 3 + 70 = 295.
    // Multiplying by the double `lostHp` before dividing keeps the fraction until the final floor.
    return static_cast<int>(std::floor((getLv() + 20) * (getStar() + 1) * lostHp / getMaxHp() * 3 + kCheapestCure));
}

int PlayerCard::getAssistFightNum() const {
    // The mask leaves higher bits out of the count: 0b1101 gives 2.
    return std::popcount(static_cast<unsigned>(assistFightFlag_) & kBreakthroughBits);
}

// `upgrate` indexes the levels at which an upgrade is due. With levels 10 and 20 and one upgrade
// done, it is due at exactly 20; after the second, the index is past the end and the answer is
// false.
bool PlayerCard::isEvolveOpen() const {
    const std::vector<int> levels = db::evolveUpgradeLevels();
    return evolve_.upgrate >= 0 && evolve_.upgrate < std::ssize(levels) && evolve_.lv == levels[evolve_.upgrate];
}

// Reports only the first obstacle, in the order level, breakthroughs, essence. Essence matters
// only while an upgrade is due.
std::optional<std::string> PlayerCard::checkEvolveConditionSatisfaction() const {
    if (getLv() < cardInfo_->evolveMinLv) return formatText(MESSAGE_TIPS::EVOLVE_ERR_LV_LIMIT, cardInfo_->evolveMinLv);
    if (getAssistFightNum() < cardInfo_->evolveMinBreakCount) return std::string(MESSAGE_TIPS::EVOLVE_ERR_ASSISTFIGHT);
    if (isEvolveOpen() && owner_->record.essenceOf(getQuality()) < cardInfo_->evolveUpgradeCostNum) {
        const db::MoneyDesc* essence = db::moneyDesc.require(cardInfo_->evolveUpgradeCostID);
        return formatText(MESSAGE_TIPS::MATERIAL_NOT_ENOUGH_ERR, essence ? essence->name : "");
    }
    return std::nullopt;
}

std::optional<int> PlayerCard::getAbilitysByIndex(int position) const {
    return position >= 0 && position < getStuntNum() ? std::optional(abilityInfo_.ids[position]) : std::nullopt;
}

int PlayerCard::getIndexByStuntId(int stuntId) const {
    const auto found = std::ranges::find(abilityInfo_.ids, stuntId);
    return found == abilityInfo_.ids.end() ? -1 : static_cast<int>(found - abilityInfo_.ids.begin());
}

bool PlayerCard::isStuntLock(int stuntId) const {
    // The existence check must come first, as `at` throws for an unknown stunt.
    return isStuntExist(stuntId) && abilityInfo_.isLock.at(stuntId);
}

int PlayerCard::getStuntLockNum() const {
    // Counts distinct ids, so a stunt listed twice counts once here but twice in `getStuntNum`.
    return static_cast<int>(std::ranges::count_if(abilityInfo_.isLock, [](const auto& lock) { return lock.second; }));
}

CardPtr findCard(const CardList& cards, Wid wid) {
    // The projection dereferences the pointers it passes, so the list must not hold a null.
    const auto found = std::ranges::find(cards, wid, &PlayerCard::getWid);
    return found == cards.end() ? nullptr : *found;
}

}  // namespace game
