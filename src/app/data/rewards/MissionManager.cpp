/*
 * Keeps the player's tasks by id, each with its state, its progress and its table row, and lists
 * or counts them by type. The answer to requireAllMission rebuilds the whole set, while that to
 * requireAward updates a single task. UPDATETASK follows either one.
 */
#include "app/data/rewards/MissionManager.h"

#include <algorithm>

#include "app/data/Rows.h"
#include "app/data/login/LoadingProgress.h"
#include "app/net/Net.h"
#include "db/TaskTables.h"
#include "proto/rewards.pb.h"
#include "wire/MsgType.h"

namespace game {

MissionManager::MissionManager(Net& net, LoadingProgress& progress)
    : net_(net),
      progress_(progress),
      answers_(net.addEvent(MSG_TYPE::TASK_RES, this, &MissionManager::onGetAllMission)) {}

void MissionManager::requireAllMission() {
    auto request = getMsgInfo(MSG_TYPE::TASK_REQ);
    request.set_msgtype(cs::TaskReq::ALL);
    net_.send(MSG_TYPE::TASK_REQ, request);
}

void MissionManager::requireAward(int taskId) {
    auto request = getMsgInfo(MSG_TYPE::TASK_REQ);
    request.set_msgtype(cs::TaskReq::AWARD);
    request.set_taskid(taskId);
    net_.send(MSG_TYPE::TASK_REQ, request);
}

std::vector<TaskRecord> MissionManager::getmissionList(int tasktype) const {
    std::vector<TaskRecord> tasks;
    for (const auto& [id, task] : task_) {
        if (tasktype == kAllTypes || task.taskInfo->tasktype == tasktype) tasks.push_back(task);
    }
    // Higher states come first. The sort is stable, so tasks of equal state keep the order they
    // had in task_.
    std::ranges::stable_sort(tasks, std::greater(), &TaskRecord::state);
    return tasks;
}

int MissionManager::getTipsNumByType(int tasktype) const {
    // Counting goes through the same filter, so kAllTypes gives the number of claimable tasks of
    // all types.
    return static_cast<int>(std::ranges::count(getmissionList(tasktype), TaskRecord::kClaimable, &TaskRecord::state));
}

void MissionManager::onGetAllMission(const cs::TaskRes& answer) {
    const auto store = [this](const cs::TaskOne& one) {
        // A task for which reportedRow finds no row is not stored. That is why getmissionList can
        // use taskInfo without a null check.
        if (const db::TaskDef* row = reportedRow(db::taskDef, one.id()))
            task_[one.id()] = {one.stat(), one.curr(), row};
    };
    if (answer.msgtype() == cs::TaskReq::ALL) {
        // Clearing first drops the tasks that the server no longer lists.
        task_.clear();
        std::ranges::for_each(answer.all().one(), store);
        progress_.dispatchProgressEvent(MSG_TYPE::TASK_RES);
    } else if (answer.msgtype() == cs::TaskReq::AWARD && task_.contains(answer.one().id())) {
        // Only a task already held is updated, so an award answer cannot add one.
        store(answer.one());
    }
    haveCompleteTask();
    dispatchEvent(EVENT_CODE::UPDATETASK);
}

}  // namespace game
