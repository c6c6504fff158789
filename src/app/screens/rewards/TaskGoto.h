#pragma once

#include "app/data/rewards/TaskRules.h"

namespace game {

/// Leaves the task board for the screen where a task is done, or says in a toast why that is not open yet.
void gotoByType(TaskGoto target, int sectionId);

}  // namespace game
