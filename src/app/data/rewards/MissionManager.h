#pragma once

#include <map>
#include <vector>

#include "app/data/Model.h"

namespace db {
struct TaskDef;
}

namespace game {

struct TaskRecord {
    static constexpr int kRunning = 1;
    static constexpr int kClaimable = 2;

    int state;
    int curr;                     ///< the count so far
    const db::TaskDef* taskInfo;  ///< never null
};

namespace EVENT_CODE {
inline constexpr engine::Event<> UPDATETASK{"updatetask"};
}  // namespace EVENT_CODE

/// The player's main, daily and weekly tasks.
class MissionManager : public engine::EventSource {
public:
    /// In place of a `tasktype`.
    static constexpr int kAllTypes = 0;

    MissionManager(Net& net, LoadingProgress& progress);

    void requireAllMission();
    void requireAward(int taskId);

    /// By descending state, and then by id.
    std::vector<TaskRecord> getmissionList(int tasktype) const;
    /// How many can be claimed.
    int getTipsNumByType(int tasktype) const;
    bool isNewFiniTask() const { return bNewFiniTask_; }

private:
    void onGetAllMission(const cs::TaskRes& answer);
    void haveCompleteTask() { bNewFiniTask_ = getTipsNumByType(kAllTypes) > 0; }

    Net& net_;
    LoadingProgress& progress_;
    std::map<int, TaskRecord> task_;
    bool bNewFiniTask_ = false;
    engine::Subscription answers_;
};

}  // namespace game
