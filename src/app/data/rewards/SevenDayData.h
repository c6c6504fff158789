#pragma once

#include <map>
#include <vector>

#include "app/data/IdList.h"
#include "app/data/Model.h"

namespace db {
struct RegTaskDef;
}

namespace game {

struct SevenDayTask {
    static constexpr int kUnknown = -1;
    static constexpr int kRunning = 1;
    static constexpr int kClaimable = 2;
    static constexpr int kClaimed = 3;

    int State = kUnknown;
    int Value = 0;  ///< the progress towards the row's `needNum`
};

/// What was asked, numbered as on the wire.
enum class SevenDayOp { NONE = 0, QUERY = 1, REWARD = 2, SHOP = 3 };

struct SevenDayChange {
    int day;
    SevenDayOp operaType;  ///< that of the last request, since an answer names none
};

struct SevenDayTimeLeft {
    int days;
    int hours;
    int minutes;
};

/// What the countdown shows so many seconds after the start. On a full hour the minutes read 60.
SevenDayTimeLeft sevenDayTimeLeft(int64_t passed);

namespace EVENT_CODE {
inline constexpr engine::Event<SevenDayChange> SEVENDAY{"sevenDayUpdate"};
}  // namespace EVENT_CODE

/// The seven-day activity of a new account: its tasks by tab and day, and a discount offer a day.
class SevenDayData : public engine::EventSource {
public:
    /// Sends the first query.
    SevenDayData(Net& net, const ServerClock& clock);

    /// Seconds since the activity began.
    int64_t getPassTime() const;
    /// 0 in the first hour, and then from 1.
    int getCurDay() const;
    /// Also true until the first answer.
    bool isActivityEnd() const;

    /// The claimable tasks first, and then by id.
    std::vector<const db::RegTaskDef*> getGiftsInfo(int tab, int day) const;
    SevenDayTask getGiftStateById(int taskId) const;
    bool giftReady(int taskId) const { return getGiftStateById(taskId).State == SevenDayTask::kClaimable; }
    bool isTypeGetable(int tab, int day) const;
    bool isGiftReady() const;
    /// An offer's id is its day.
    bool isGiftAlreadyBuy(int offerId) const { return alreadyBuyLists_.contains(offerId); }

    void giftsInfoReq();
    void giftsAwardReq(int taskId);
    void giftsShopReq(int offerId);

private:
    int getGiftState(int taskId) const { return giftReady(taskId) ? 1 : 0; }
    void send(SevenDayOp op, int taskId, int offerId);
    void onResponse(const cs::RegTaskRsp& answer);

    Net& net_;
    const ServerClock& clock_;
    SevenDayOp operaType_ = SevenDayOp::NONE;
    int64_t beginDayTime_ = 0;
    std::map<int, SevenDayTask> gifts_;
    IdList alreadyBuyLists_;
    engine::Subscription answers_;
};

}  // namespace game
