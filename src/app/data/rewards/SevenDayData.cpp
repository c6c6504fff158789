/*
 * Keeps the state of the seven-day activity as the server reports it and reads it against the
 * server clock. Query, reward and shop requests all go through `send`, which remembers the
 * operation; `onResponse` stores a successful answer and raises SEVENDAY with the day and that
 * operation. The getters join the rows of `db::regTaskDef` with the stored states.
 */
#include "app/data/rewards/SevenDayData.h"

#include <cmath>

#include "app/data/login/ServerClock.h"
#include "app/net/Net.h"
#include "db/TaskTables.h"
#include "engine/base/Log.h"
#include "proto/rewards.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

// `send` casts the enum straight to the wire number, so the two numberings must agree.
static_assert(static_cast<int>(SevenDayOp::QUERY) == cs::REG_TASK_QUERY);
static_assert(static_cast<int>(SevenDayOp::REWARD) == cs::REG_TASK_REWARD);
static_assert(static_cast<int>(SevenDayOp::SHOP) == cs::REG_TASK_SHOP);

namespace {

constexpr int kEndDay = 10;

}  // namespace

// After 91800 seconds, or 25.5 hours, this gives 10 - 2 = 8 days, 22 hours and 30 minutes.
SevenDayTimeLeft sevenDayTimeLeft(int64_t passed) {
    const double minutes = static_cast<double>(passed) / 60;
    const double hours = minutes / 60;
    return {kEndDay - static_cast<int>(std::ceil(hours / 24)), static_cast<int>(24 - std::fmod(hours, 24)),
            static_cast<int>(60 - std::fmod(minutes, 60))};
}

// The subscription is made in the initializer list, so it is in place before the query goes out.
SevenDayData::SevenDayData(Net& net, const ServerClock& clock)
    : net_(net), clock_(clock), answers_(net.addEvent(MSG_TYPE::REG_TASK_RSP, this, &SevenDayData::onResponse)) {
    giftsInfoReq();
}

int64_t SevenDayData::getPassTime() const {
    return clock_.getSvrTime() - beginDayTime_;
}

// Only full hours count: 3599 seconds give day 0, 24 hours still day 1, and 25 hours day 2.
int SevenDayData::getCurDay() const {
    const double hours = std::floor(static_cast<double>(getPassTime()) / 3600);
    return static_cast<int>(std::ceil(hours / 24));
}

bool SevenDayData::isActivityEnd() const {
    return getCurDay() >= kEndDay;
}

std::vector<const db::RegTaskDef*> SevenDayData::getGiftsInfo(int tab, int day) const {
    std::vector<const db::RegTaskDef*> tasks;
    for (const db::RegTaskDef& task : db::regTaskDef) {
        if (task.giftType == tab && task.day == day) tasks.push_back(&task);
    }
    // The claimable flag is negated so that 1 sorts before 0 in ascending order; the id settles
    // ties.
    std::ranges::sort(tasks, {},
                      [this](const db::RegTaskDef* task) { return std::pair(-getGiftState(task->id), task->id); });
    return tasks;
}

// A task the server has not reported comes back as `kUnknown`, so it does not count as claimable.
SevenDayTask SevenDayData::getGiftStateById(int taskId) const {
    const auto found = gifts_.find(taskId);
    return found == gifts_.end() ? SevenDayTask{} : found->second;
}

bool SevenDayData::isTypeGetable(int tab, int day) const {
    return std::ranges::any_of(getGiftsInfo(tab, day), [this](const auto* task) { return giftReady(task->id); });
}

bool SevenDayData::isGiftReady() const {
    return std::ranges::any_of(gifts_, [](const auto& gift) { return gift.second.State == SevenDayTask::kClaimable; });
}

void SevenDayData::giftsInfoReq() {
    send(SevenDayOp::QUERY, 0, 0);
}

void SevenDayData::giftsAwardReq(int taskId) {
    send(SevenDayOp::REWARD, taskId, 0);
}

void SevenDayData::giftsShopReq(int offerId) {
    send(SevenDayOp::SHOP, 0, offerId);
}

void SevenDayData::send(SevenDayOp op, int taskId, int offerId) {
    auto request = getMsgInfo(MSG_TYPE::REG_TASK_REQ);
    request.set_msgtype(static_cast<int>(op));
    request.set_taskid(taskId);
    request.set_shopid(offerId);
    net_.send(MSG_TYPE::REG_TASK_REQ, request);
    operaType_ = op;
}

void SevenDayData::onResponse(const cs::RegTaskRsp& answer) {
    if (answer.succ() != 0) {
        logLine("REG_TASK_RSP failed with code {}", answer.succ());
        return;
    }
    beginDayTime_ = answer.day();
    // Tasks are merged in by id: one that the answer leaves out keeps its earlier state.
    for (const cs::RegTaskInfo& task : answer.infos()) gifts_[task.id()] = {task.state(), task.value()};
    alreadyBuyLists_.overwrite(answer.bought());
    // Sent last, so that listeners calling the getters see the new state.
    dispatchEvent(EVENT_CODE::SEVENDAY, {getCurDay(), operaType_});
}

}  // namespace game
