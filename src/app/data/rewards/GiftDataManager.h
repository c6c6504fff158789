#pragma once

#include <optional>

#include "app/data/IdList.h"
#include "app/data/Model.h"

namespace game {

enum class FirstChargeState { CLOSE = 0, ACCEPTABLE = 1, ALREADYGET = 2 };

/// What was asked, numbered as on the wire.
enum class GiftOp { QUERY = 1, REWARD = 2 };
/// The gifts, numbered as on the wire. The query names none.
enum class GiftKind { NONE = 0, FIRST_CHARGE = 2, BOSS_KILL = 3, CARD_AWARD = 4 };

struct GiftInfoChange {
    std::optional<GiftOp> operaType;  ///< what was answered; nothing when a tab only wants the dots redrawn
};

namespace EVENT_CODE {
inline constexpr engine::Event<GiftInfoChange> GIFT_INFO{"giftInfo"};
}  // namespace EVENT_CODE

class LvGiftData;

/// The gift centre: the first-charge gift, and those for boss kills and for diamond recruits. The level-up gifts are
/// the level gift model's, but the centre's red dots follow them too.
class GiftDataManager : public engine::EventSource {
public:
    /// Tells GIFT_INFO, with no operation, after each answer of the level gifts.
    GiftDataManager(Net& net, LoadingProgress& progress, LvGiftData& levelGifts);

    FirstChargeState getFirstChargeState() const { return giftInfo_.firstCharge_state; }
    bool isFirstChargeAcceptable() const { return giftInfo_.firstCharge_state == FirstChargeState::ACCEPTABLE; }

    bool isKillBossGiftAcceptable(int giftId) const { return giftInfo_.killBoss.can_receive_ids.contains(giftId); }
    bool isKillBossGiftAlreadyGet(int giftId) const { return giftInfo_.killBoss.already_receive_ids.contains(giftId); }
    bool isKillBossAcceptable() const { return !giftInfo_.killBoss.can_receive_ids.empty(); }

    int getDiamondRecruitNum() const { return giftInfo_.oh.recruitTimes; }
    bool isOHGiftAlreadyGet(int giftId) const { return giftInfo_.oh.already_receive_ids.contains(giftId); }
    bool isOhAcceptable() const;

    void reqGiftInfo() { reqGiftReward(GiftOp::QUERY, GiftKind::NONE); }
    /// A claim shows here only with the query that follows its answer.
    void reqGiftReward(GiftOp operation, GiftKind kind, int rewardId = 0);

private:
    void onGiftRes(const cs::ActivityRsp& answer);

    Net& net_;
    LoadingProgress& progress_;
    struct {
        FirstChargeState firstCharge_state = FirstChargeState::CLOSE;
        struct {
            IdList can_receive_ids;
            IdList already_receive_ids;
        } killBoss;
        struct {
            int recruitTimes = 0;
            IdList already_receive_ids;
        } oh;
    } giftInfo_;
    engine::Subscription answers_;
    engine::Subscription levelGiftAnswers_;
};

}  // namespace game
