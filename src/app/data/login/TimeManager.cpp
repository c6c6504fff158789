/*
 * Estimates the server's time and sends a regular heartbeat to notice a lost link. Answers to the
 * heartbeat pass through `update`, which refreshes the calendar texts, while `getSvrTime` runs on
 * with the device's clock plus an offset. `beat` reports a closed or silent link as an event and
 * leaves the reaction to the listeners.
 */
#include "app/data/login/TimeManager.h"

#include <fmt/format.h>

#include "app/net/Net.h"
#include "engine/base/Runtime.h"
#include "proto/hub.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

constexpr double kBeatInterval = 2;
constexpr double kLongestSilence = 4;

}  // namespace

TimeManager::TimeManager(std::shared_ptr<Net> net)
    : net_(std::move(net)),
      answers_(
          net_->addEvent(MSG_TYPE::HEART_RES, [this](const cs::CsHeartRes& answer) { update(answer.svrtime()); })) {}

void TimeManager::update(int64_t serverTime) {
    svrTime_ = serverTime;
    calendar_ = localTime(serverTime);
    // With a server time of 1000 and a device time of 990 the offset becomes 10, so at 995 on the
    // device `getSvrTime` gives 1005. Later answers leave an offset other than 0 alone.
    if (timeInterval_ == 0) timeInterval_ = serverTime - deviceTime();
}

int64_t TimeManager::getSvrTime() const {
    return deviceTime() + timeInterval_;
}

std::string TimeManager::getSvrHour() const {
    return fmt::format("{:02}", calendar_.hour);
}

std::string TimeManager::getSvrMin() const {
    return fmt::format("{:02}", calendar_.minute);
}

std::string TimeManager::getSvrSecond() const {
    return fmt::format("{:02}", calendar_.second);
}

std::string TimeManager::getSvrDate() const {
    return fmt::format("{:02}/{:02}/{:02}", calendar_.month, calendar_.day, calendar_.year % 100);
}

void TimeManager::heartReq() {
    cs::CsHeartReq request;
    // Sends back the last time received, not the running estimate.
    request.set_svrtime(svrTime_);
    net_->send(MSG_TYPE::HEART_REQ, request);
}

void TimeManager::startTick() {
    if (!heartbeat_.isActive()) heartbeat_ = scheduler().every(kBeatInterval, [this] { beat(); });
}

void TimeManager::stopTick() {
    heartbeat_.cancel();
    answers_.cancel();
}

void TimeManager::beat() {
    heartReq();
    const double silence = net_->getNetOutTime();
    // `kClosedByServer` is a special value of the same number, so it is tested before the length
    // of the silence.
    if (silence == Net::kClosedByServer) {
        stopTick();
        dispatchEvent(kLinkClosed);
    } else if (silence >= kLongestSilence) {
        // The heartbeat stays active here, unlike in the branch above, so the next beat can report
        // the silence again.
        net_->disconnect();
        dispatchEvent(kLinkSilent);
    }
}

}  // namespace game
