#pragma once

#include <optional>

#include "app/data/IdList.h"
#include "app/data/Model.h"

namespace game {

enum class FirstChargeState { CLOSE = 0, ACCEPTABLE = 1, ALREADYGET = 2 };

struct GiftInfoChange {
    std::optional<int> operaType;  ///< the `cs::ActivityOp` answered; nothing when a tab only wants the dots redrawn
};

namespace EVENT_CODE {
inline constexpr Event<GiftInfoChange> GIFT_INFO{"giftInfo"};
}  // namespace EVENT_CODE

/// The gift centre: the first-charge gift, and those for boss kills and for diamond recruits.
class GiftDataManager : public EventSource {
public:
    GiftDataManager(Net& net, LoadingProgress& progress);

    FirstChargeState getFirstChargeState() const { return firstChargeState_; }
    bool isFirstChargeAcceptable() const { return firstChargeState_ == FirstChargeState::ACCEPTABLE; }

    bool isKillBossGiftAcceptable(int giftId) const { return bossGiftsClaimable_.contains(giftId); }
    bool isKillBossGiftAlreadyGet(int giftId) const { return bossGiftsClaimed_.contains(giftId); }
    bool isKillBossAcceptable() const { return !bossGiftsClaimable_.empty(); }

    int getDiamondRecruitNum() const { return recruitTimes_; }
    bool isOHGiftAlreadyGet(int giftId) const { return recruitGiftsClaimed_.contains(giftId); }
    bool isOhAcceptable() const;

    void reqGiftInfo();
    /// Takes a `cs::ActivityOp` and a `cs::ActivityKind`. A claim shows here only with the query that follows its
    /// answer.
    void reqGiftReward(int operation, int kind, int rewardId = 0);

private:
    void onGiftRes(const cs::ActivityRsp& answer);

    Net& net_;
    LoadingProgress& progress_;
    FirstChargeState firstChargeState_ = FirstChargeState::CLOSE;
    IdList bossGiftsClaimable_;
    IdList bossGiftsClaimed_;
    int recruitTimes_ = 0;
    IdList recruitGiftsClaimed_;
    Subscription answers_;
};

}  // namespace game
