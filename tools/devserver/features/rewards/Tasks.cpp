/*
 * Offers main, daily and weekly tasks, reports their progress and pays their rewards. Progress is
 * computed from the player's records; the state holds the claimed ids, the end of the week and the
 * counts last told to the client. sendTasks sends the whole list and remembers it, and
 * pushProgress, run from the afterwards hook, compares against that memory to send just what
 * changed. The newDay hook takes daily and weekly claims back.
 */
#include "db/TaskTables.h"
#include "devserver/Registry.h"
#include "devserver/features/rewards/Claims.h"
#include "devserver/state/rewards.pb.h"
#include "proto/rewards.pb.h"

namespace devserver {

namespace {

enum TaskType { kMain = 1, kDaily, kWeekly };

using enum db::TaskCondition;

// Conditions measured by counting deeds. progressOf handles the others itself; a condition found
// in neither place makes the lookup with at throw.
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
        // Passing is yes or no, so it counts as 0 or 1 out of 1.
        case KILLBOSS: return {player.hasPassed(value), 1};
        default:
            // The count covers the span after which the task renews, so a daily task starts from
            // zero each day.
            const Period period = task.tasktype == kMain    ? Period::Ever
                                  : task.tasktype == kDaily ? Period::Today
                                                            : Period::ThisWeek;
            return {player.count(kCountedDeeds.at(task.conditioncdt), 0, period), value};
    }
}

// A task with a preid waits until that one is claimed, and a maxlvl of 0 means no upper limit.
bool isOffered(Player& player, const db::TaskDef& task) {
    const auto& claimed = player.state<state::Tasks>().claimed();
    const int level = player.base().lvl();
    return !contains(claimed, task.id) && (task.preid == 0 || contains(claimed, task.preid)) && level >= task.minlvl &&
           (task.maxlvl == 0 || level <= task.maxlvl);
}

cs::TaskList listOf(Player& player) {
    cs::TaskList list;
    for (const db::TaskDef& task : db::taskDef) {
        if (!isOffered(player, task)) continue;
        const auto [done, target] = progressOf(player, task);
        cs::TaskOne& entry = *list.add_one();
        entry.set_id(task.id);
        entry.set_stat(done >= target ? cs::TaskOne::FINISHED : cs::TaskOne::RUNNING);
        // Capped at the target: 12 wins of 10 show as 10, and further wins cause no more messages.
        entry.set_curr(static_cast<int>(std::min<int64_t>(done, target)));
    }
    return list;
}

void sendTasks(Player& player, const cs::TaskReq&) {
    cs::TaskRes answer;
    answer.set_msgtype(cs::TaskReq::ALL);
    *answer.mutable_all() = listOf(player);
    auto& tasks = player.state<state::Tasks>();
    // Rebuilt in the order of the list, because pushProgress pairs the two by position.
    tasks.clear_told();
    for (const cs::TaskOne& entry : answer.all().one()) {
        state::Tasks::Count& told = *tasks.add_told();
        told.set_task(entry.id());
        told.set_count(entry.curr());
    }
    player.answer(answer);
}

/// Only a whole list can add a task or take one away.
void pushProgress(Player& player) {
    auto& tasks = player.state<state::Tasks>();
    // An empty memory means there is no sent list to update.
    if (!player.loaded() || tasks.told().empty()) return;
    const cs::TaskList list = listOf(player);
    // The same ids in the same order are needed before entries can be compared one by one. A task
    // that newly appears, say after a level-up, fails this and brings the whole list.
    if (!std::ranges::equal(list.one(), tasks.told(), {}, &cs::TaskOne::id, &state::Tasks::Count::task)) {
        return sendTasks(player, {});
    }
    for (int i = 0; i < list.one_size(); ++i) {
        if (list.one(i).curr() == tasks.told(i).count()) continue;
        // Remembered so that the same count is not sent again next time.
        tasks.mutable_told(i)->set_count(list.one(i).curr());
        cs::TaskRes change;
        change.set_msgtype(cs::TaskReq::AWARD);
        *change.mutable_one() = list.one(i);
        player.answer(change);
    }
}

void claimTask(Player& player, const cs::TaskReq& request) {
    const auto& task = rowOrRefuse(db::taskDef, request.taskid());
    const auto [done, target] = progressOf(player, task);
    // The offer is checked too, so a finished task whose predecessor is unclaimed, or whose level
    // range does not fit, is refused.
    claimOnce(*player.state<state::Tasks>().mutable_claimed(), task.id, isOffered(player, task) && done >= target);
    for (const db::TaskReward& reward : task.getTaskAward()) player.grant(reward.goods);
    sendTasks(player, request);
}

void renewTasks(Player& player) {
    auto& tasks = player.state<state::Tasks>();
    // Must be read before the next line moves the week's end forward, or no week would look new.
    const bool isNewWeek = player.now() >= tasks.week_ends_at();
    tasks.set_week_ends_at(nextWeekStart(player.now()));
    auto& claimed = *tasks.mutable_claimed();
    // Dropping an id from the claimed list is what offers the task again. Main tasks stay in it
    // for good.
    const auto renewed = std::remove_if(claimed.begin(), claimed.end(), [&](int id) {
        const int type = rowOf(db::taskDef, id).tasktype;
        return type == kDaily || (type == kWeekly && isNewWeek);
    });
    claimed.erase(renewed, claimed.end());
}

}  // namespace

void installTasks(Registry& on) {
    on.operation(cs::TaskReq::ALL, sendTasks);
    on.operation(cs::TaskReq::AWARD, claimTask);
    on.hooks.newDay.push_back(renewTasks);
    on.hooks.afterwards.push_back(pushProgress);
}

}  // namespace devserver
