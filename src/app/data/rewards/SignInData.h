#pragma once

#include <map>

#include "app/data/Model.h"

namespace db {
struct SigninDef;
}

namespace game {

struct SignInDone {
    int curSignDay;  ///< the slot just signed, which is also the new count
};

/// The monthly sign-in. Months and slots count from 1.
class SignInData : public engine::EventSource {
public:
    static constexpr engine::Event<SignInDone> DOSIGNIN{"DOSIGNIN"};

    SignInData(Net& net, LoadingProgress& progress, const ServerClock& clock);

    /// The month's rows by slot.
    static std::map<int, const db::SigninDef*> getSignInDataByMonth(int month);
    /// True for a slot without a reward or without a row.
    static bool isDayEmpty(int month, int slot);

    /// 0 for a player who has never signed.
    int64_t getLastSignInTime() const { return lastSignInTime_; }
    /// The days signed in the current month: 0 once the month of the last answer is over.
    int getTotalSignInDay() const;
    /// True until today is signed.
    bool isSignInDue() const;

    void onReqSignInfo();
    void onReqSignIn(int slot);

private:
    void send(int op, int wireSlot);
    void onSignInRes(const cs::SigninRes& answer);

    Net& net_;
    LoadingProgress& progress_;
    const ServerClock& clock_;
    int64_t lastSignInTime_ = 0;
    int totalSignInDay_ = 0;
    int64_t countedAt_ = 0;
    engine::Subscription answers_;
};

}  // namespace game
