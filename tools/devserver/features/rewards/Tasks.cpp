#include "app/data/db/TaskTables.h"
#include "devserver/Registry.h"
#include "devserver/state/rewards.pb.h"
#include "proto/rewards.pb.h"

namespace devserver {

namespace {

enum TaskType { kMain = 1, kDaily, kWeekly };

/// The codes of `conditioncdt` that are no count of deeds.
enum Condition { kRoleLevel = 1, kSectionPassed = 8, kBossKilled = 10, kVipLevel = 12, kExploreDepth = 22 };

const std::map<int, Deed> kCountedDeeds{
    {6, Deed::Strengthen},  {7, Deed::Cure},          {11, Deed::WinFight}, {13, Deed::ArenaWin},
    {14, Deed::ArenaFight}, {15, Deed::Forge},        {17, Deed::Recruit},  {18, Deed::Train},
    {19, Deed::LearnStunt}, {20, Deed::Breakthrough}, {21, Deed::Explore},  {23, Deed::Venture},
};

struct Progress {
    int64_t done;
    int target;
};

Progress progressOf(Player& player, const db::TaskDef& task) {
    const int value = task.conditionval[0];
    switch (task.conditioncdt) {
        case kRoleLevel: return {player.base().lvl(), value};
        case kVipLevel: return {player.base().viplvl(), value};
        case kExploreDepth: return {player.account().explore_depth(), value};
        case kSectionPassed:
        case kBossKilled: return {player.hasPassed(value), 1};
        default:
            const Period period = task.tasktype == kMain    ? Period::Ever
                                  : task.tasktype == kDaily ? Period::Today
                                                            : Period::ThisWeek;
            return {player.count(kCountedDeeds.at(task.conditioncdt), 0, period), value};
    }
}

bool isOffered(Player& player, const db::TaskDef& task) {
    const auto& claimed = player.state<state::Tasks>().claimed();
    const int level = player.base().lvl();
    return !contains(claimed, task.id) && (task.preid == 0 || contains(claimed, task.preid)) && level >= task.minlvl &&
           (task.maxlvl == 0 || level <= task.maxlvl);
}

void sendTasks(Player& player, const cs::TaskReq&, cs::TaskRes& answer) {
    for (const db::TaskDef& task : db::taskDef) {
        if (!isOffered(player, task)) continue;
        const auto [done, target] = progressOf(player, task);
        cs::TaskOne& entry = *answer.mutable_all()->add_one();
        entry.set_id(task.id);
        entry.set_stat(done >= target ? cs::TaskOne::FINISHED : cs::TaskOne::RUNNING);
        entry.set_curr(static_cast<int>(std::min<int64_t>(done, target)));
    }
}

}  // namespace

void installTasks(Registry& on) {
    on.operation(cs::TaskReq::ALL, sendTasks);
}

}  // namespace devserver
