#pragma once

#include <array>

#include "app/data/Model.h"

namespace game {

class ChargeOrders;

/// What a request asked, numbered as on the wire.
enum class MonthCardOp { INFO = 1, BUY = 2, REWARD = 3 };

namespace EVENT_CODE {
/// Every successful answer, with what it answers.
inline constexpr engine::Event<MonthCardOp> UPDATE_MONTH_CARD{"updateMonthCard"};
}  // namespace EVENT_CODE

/// The month card: how long it lasts and when its next daily reward is due.
class MonthCardData : public engine::EventSource {
public:
    struct DailyReward {
        int moneyType;
        int amount;
    };

    MonthCardData(Net& net, LoadingProgress& progress, const ServerClock& clock, ChargeOrders& orders);

    /// In NT$.
    static int price();
    /// Crystal, scrolls and diamonds.
    static std::array<DailyReward, 3> dailyRewards();

    /// 0 when never bought.
    int64_t getExpireTime() const { return expireTime_; }
    int64_t getNextRewardTime() const { return nextRewardTime_; }
    bool isValid() const;
    /// True once today's reward is claimed.
    bool UnAableToGet() const;
    /// The days left. Today counts until its reward is claimed.
    int getValidDay() const;

    void onInfoReq();
    /// Through the publisher where that is how this build pays, else from the server.
    void onBuyReq(int price);
    void onRewardReq();

private:
    void send(int op);
    void onMonthCardRes(const cs::MonthCardRes& answer);

    Net& net_;
    LoadingProgress& progress_;
    const ServerClock& clock_;
    ChargeOrders& orders_;
    int64_t expireTime_ = 0;
    int64_t nextRewardTime_ = 0;
    engine::Subscription answers_;
};

}  // namespace game
