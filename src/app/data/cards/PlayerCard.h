#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/Model.h"
#include "app/data/cards/MonsterCard.h"
#include "app/data/equipment/Arm.h"
#include "db/CardTables.h"

namespace game {

struct CardOwner;

/// The attributes of an owned card, and the strengthening of the first three.
struct StrenInfo {
    int wuli = 0;       ///< force
    int zhili = 0;      ///< intellect
    int fangyu = 0;     ///< defence
    int shanbi = 0;     ///< dodge
    int mingzhong = 0;  ///< hit
    int zhencha = 0;    ///< scout
    int zhansha = 0;    ///< kill chance, in hundredths of a percent
    int xingyun = 0;    ///< luck, in hundredths of a percent
    int zhuiji = 0;     ///< chase chance, in tenths of a percent
    int wuliLv = 0, zhiliLv = 0, fangyuLv = 0;
    int wuliExp = 0, zhiliExp = 0, fangyuExp = 0;
};

struct EvolveInfo {
    int lv = 0;
    int exp = 0;
    int upgrate = 0;  ///< upgrades done
};

/// A card that a player owns. Every value comes from the server's record. A copy is independent of the original.
class PlayerCard : public MonsterCard {
public:
    PlayerCard(const db::CardDef& row, const cs::CardRecord& record, std::shared_ptr<const CardOwner> owner);

    /// Takes a newer record, which may name another kind. Slots that it does not list keep their arms.
    void changeCardData(const cs::CardRecord& record);

    const db::CardDef& getCardInfo() const { return *cardInfo_; }
    Wid getWid() const { return wId_; }
    /// The character; a team holds one card of a group.
    int getGroupId() const { return cardInfo_->groupid; }
    int getExp() const { return exp_; }
    /// 0 on the last level.
    int getMaxExp() const { return maxExp_; }

    /// From 1; 0 on no team.
    int getTeamIndex() const { return teamIndex_; }
    void setTeamIndex(int team) { teamIndex_ = team; }
    bool isInPvpTeam() const;
    int getTiliCost() const { return cardInfo_->costTili; }

    const StrenInfo& getStrenInfo() const { return strenInfo_; }
    int getWuli() const { return strenInfo_.wuli; }
    int getZhili() const { return strenInfo_.zhili; }
    int getFangyu() const { return strenInfo_.fangyu; }
    int getShanbi() const { return strenInfo_.shanbi; }
    int getMingzhong() const { return strenInfo_.mingzhong; }
    int getZhencha() const { return strenInfo_.zhencha; }
    int getSpy() const { return strenInfo_.zhencha; }
    int getZhansha() const { return strenInfo_.zhansha; }
    int getXingyun() const { return strenInfo_.xingyun; }
    int getZhuiji() const { return strenInfo_.zhuiji; }
    int getWuliLv() const { return strenInfo_.wuliLv; }
    int getZhiliLv() const { return strenInfo_.zhiliLv; }
    int getFangyuLv() const { return strenInfo_.fangyuLv; }
    /// The strengthen experience that this card gives as material.
    int getAddWuliExp() const { return cardInfo_->wuliExp; }
    int getAddZhiliExp() const { return cardInfo_->zhiliExp; }
    int getAddFnagyuExp() const { return cardInfo_->fangyuExp; }

    /// The worn arms by slot, counted from 1.
    const std::map<int, Arm>& getArm() const { return arms_; }
    int getArmOpenSlotNum() const { return armOpenNum_; }
    /// These two count the slot from 0, as the wire does.
    void equipArm(int slot, int armId, Wid armWid);
    void unEquipArm(int slot);

    /// Also sets the rest of the time, which the healing screen then counts down.
    void setOnCureEndTime(int64_t serverTime);
    bool isOnCure() const;
    /// In milliseconds.
    int64_t getRestOfTime() const { return restOfCureTime_; }
    void setRestOfTime(int64_t milliseconds) { restOfCureTime_ = milliseconds; }
    double getCureCostSec() const;
    int getCureCostGold() const;

    /// Bits 0 to 2 are the three breakthroughs.
    int getAssistFightFlag() const { return assistFightFlag_; }
    int getAssistFightNum() const;

    EvolveInfo getEvolveInfo() const { return evolve_; }
    /// Whether this kind can evolve at all.
    bool isEvolve() const { return cardInfo_->evolveCardId > 0; }
    /// Whether an upgrade is due.
    bool isEvolveOpen() const;
    int getEvolveFinalIcconId() const { return cardInfo_->showId; }
    /// The text that says what blocks the evolving; nothing when it may go ahead.
    std::optional<std::string> checkEvolveConditionSatisfaction() const;

    /// Takes a list of `cs::CardStunt`.
    template <class Stunts>
    void resetStunts(const Stunts& ones) {
        abilityInfo_ = {};
        for (const auto& one : ones) {
            abilityInfo_.ids.push_back(one.id());
            abilityInfo_.isLock[one.id()] = one.lock() == 1;
        }
    }
    /// Stunt positions count from 0.
    const std::vector<int>& getStuntIdLists() const { return abilityInfo_.ids; }
    std::optional<int> getAbilitysByIndex(int position) const;
    /// -1 for a stunt that the card does not hold.
    int getIndexByStuntId(int stuntId) const;
    int getStuntNum() const { return static_cast<int>(abilityInfo_.ids.size()); }
    bool isStuntExist(int stuntId) const { return abilityInfo_.isLock.contains(stuntId); }
    bool isStuntLock(int stuntId) const;
    int getStuntLockNum() const;

private:
    void takeArms(const cs::CardRecord& record);
    void takeAttributes(const cs::CardRecord& record);

    std::shared_ptr<const CardOwner> owner_;
    const db::CardDef* cardInfo_;
    Wid wId_ = 0;
    int exp_ = 0;
    int maxExp_ = 0;
    int teamIndex_ = 0;
    StrenInfo strenInfo_;
    std::map<int, Arm> arms_;
    int armOpenNum_ = 0;
    struct {
        std::vector<int> ids;
        std::map<int, bool> isLock;
    } abilityInfo_;
    int assistFightFlag_ = 0;
    EvolveInfo evolve_;
    int64_t cureEndTime_ = 0;
    int64_t restOfCureTime_ = 0;
};

/// Shared, so that a screen's card outlives its removal from the bag.
using CardPtr = std::shared_ptr<PlayerCard>;
using CardList = std::vector<CardPtr>;

/// The card with that world id, or null.
CardPtr findCard(const CardList& cards, Wid wid);

}  // namespace game
