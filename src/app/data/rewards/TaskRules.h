#pragma once

#include "db/TaskTables.h"

namespace game {

/// Where a task's go-to button leads; the `goto` column, in which 0 hides the button.
enum class TaskGoto { STREN = 1, BATTLE, CURE, SECTION, ELITE, JJC, FORGE, RECRUIT, TRAIN, STUNT, ASSIST, EXPLORE };

/// The count that completes a task; 0 for an unknown condition.
int getAllTimes(const db::TaskDef& task);

}  // namespace game
