#include "app/data/db/TaskTables.h"
#include "devserver/Registry.h"
#include "devserver/state/rewards.pb.h"
#include "proto/rewards.pb.h"

namespace devserver {

namespace {

enum TaskType { kMain = 1, kDaily, kWeekly };

using enum db::TaskCondition;

const std::map<db::TaskCondition, Deed> kCountedDeeds{
    {STRENUP, Deed::Strengthen},      {CURECARD, Deed::Cure},      {BATTLEWIN, Deed::WinFight},
    {JJCWIN, Deed::ArenaWin},         {JJCJOIN, Deed::ArenaFight}, {FORGESUCC, Deed::Forge},
    {RECRUITCARD, Deed::Recruit},     {TRAINCARD, Deed::Train},    {STUNTCARD, Deed::LearnStunt},
    {ASSISTCARD, Deed::Breakthrough}, {EXPLORE, Deed::Explore},    {VENTURE, Deed::Venture},
};

struct Progress {
    int64_t done;
    int target;
};

Progress progressOf(Player& player, const db::TaskDef& task) {
    const int value = task.conditionval[0];
    switch (task.conditioncdt) {
        case ROLELVUP: return {player.base().lvl(), value};
        case VIPLVUP: return {player.base().viplvl(), value};
        case EXPLOREDEPT: return {player.account().explore_depth(), value};
        case TOLLGATEPASS:
        case KILLBOSS: return {player.hasPassed(value), 1};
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
