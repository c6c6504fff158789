/*
 * Finds the target count of a task in its `conditionval`, at an index that depends on the
 * condition.
 */
#include "app/data/rewards/TaskRules.h"

namespace game {

int getAllTimes(const db::TaskDef& task) {
    using enum db::TaskCondition;
    switch (task.conditioncdt) {
        case TOLLGATEPASS:
        case KILLBOSS: return 1;
        case TOLLGATEWIN:
        case GETEQUIP:
        case STARUP: return task.conditionval[1];
        case KILLNPC: return task.conditionval[2];
        // Relies on the enumerators' order: the range includes both ends.
        default: return task.conditioncdt >= ROLELVUP && task.conditioncdt <= VENTURE ? task.conditionval[0] : 0;
    }
}

}  // namespace game
