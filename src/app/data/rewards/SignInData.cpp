/*
 * Tracks the monthly sign-in from the server's answers and looks up the reward rows of a month.
 * Both requests go through `send`, and `onSignInRes` stores the last sign-in time and the count
 * together with the server time at which they arrived. The getters compare these times with the
 * clock on each call, so a new day or month takes effect without a new answer.
 */
#include "app/data/rewards/SignInData.h"

#include "app/data/login/LoadingProgress.h"
#include "app/data/login/ServerClock.h"
#include "app/net/Net.h"
#include "db/TaskTables.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "proto/rewards.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

std::pair<int, int> monthOf(int64_t time) {
    const LocalTime date = localTime(time);
    return {date.year, date.month};
}

// The range is checked before the key is built, so a slot outside the month gives null.
const db::SigninDef* rowOf(int month, int slot) {
    return slot >= 1 && slot <= db::kSigninSlotsPerMonth ? db::signinDef.find(db::signinKey(month, slot)) : nullptr;
}

}  // namespace

SignInData::SignInData(Net& net, LoadingProgress& progress, const ServerClock& clock)
    : net_(net),
      progress_(progress),
      clock_(clock),
      answers_(net.addEvent(MSG_TYPE::SIGNIN_RES, this, &SignInData::onSignInRes)) {}

std::map<int, const db::SigninDef*> SignInData::getSignInDataByMonth(int month) {
    std::map<int, const db::SigninDef*> slots;
    for (int slot = 1; slot <= db::kSigninSlotsPerMonth; ++slot) {
        if (const db::SigninDef* row = rowOf(month, slot)) slots[slot] = row;
    }
    return slots;
}

bool SignInData::isDayEmpty(int month, int slot) {
    const db::SigninDef* row = rowOf(month, slot);
    return !row || row->empty();
}

// The pairs compare by year and then month, so December comes before the next January. Before the
// first answer `countedAt_` is 0, which also yields 0.
int SignInData::getTotalSignInDay() const {
    return monthOf(countedAt_) < monthOf(clock_.getSvrTime()) ? 0 : totalSignInDay_;
}

// The day number alone would not do: the 5th of one month must not pass for the 5th of the next.
bool SignInData::isSignInDue() const {
    const int64_t now = clock_.getSvrTime();
    return monthOf(now) != monthOf(lastSignInTime_) || localTime(now).day != localTime(lastSignInTime_).day;
}

void SignInData::onReqSignInfo() {
    send(cs::CLT_SIGNIN_INFO, 0);
}

// Slots count from 1 here but from 0 in the request, so slot 1 is sent as 0.
void SignInData::onReqSignIn(int slot) {
    send(cs::CLT_SIGNIN_DO, slot - 1);
}

void SignInData::send(int op, int wireSlot) {
    auto request = getMsgInfo(MSG_TYPE::SIGNIN_REQ);
    request.set_msgtype(op);
    request.set_day(wireSlot);
    net_.send(MSG_TYPE::SIGNIN_REQ, request);
}

void SignInData::onSignInRes(const cs::SigninRes& answer) {
    if (answer.succ() != 0) {
        progress_.reportFailure(MSG_TYPE::SIGNIN_RES, answer.succ());
        return;
    }
    if (answer.msgtype() == cs::CLT_SIGNIN_INFO || answer.msgtype() == cs::CLT_SIGNIN_DO) {
        lastSignInTime_ = answer.lastsigntime();
        totalSignInDay_ = answer.day();
        countedAt_ = clock_.getSvrTime();
        if (answer.msgtype() == cs::CLT_SIGNIN_DO) dispatchEvent(DOSIGNIN, {answer.day()});
    } else {
        logLine("SIGNIN_RES has the unknown operation {}", answer.msgtype());
    }
    // Reached after an unknown operation too; only a failure leaves earlier, through
    // `reportFailure`.
    progress_.dispatchProgressEvent(MSG_TYPE::SIGNIN_RES);
}

}  // namespace game
