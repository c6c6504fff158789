#pragma once

#include "app/data/rewards/MissionManager.h"
#include "app/shell/AnimatedLayer.h"
#include "app/shell/widgets/TabGroup.h"
#include "engine/ui/ListView.h"

namespace game {

/// The task board. A tab's number is the `tasktype` that it lists.
class TaskLayer : public AnimatedLayer {
public:
    TaskLayer();

protected:
    void onEnter() override;
    void onEnterActionEnded() override { showTab(); }

private:
    void showTab();
    void setTaskList();
    void resetTips();
    void createTaskBar(const TaskRecord& task);
    void listEffect();
    void showAward(const db::TaskDef& task);

    MissionManager& missions_;
    engine::ListView& list_;
    TabGroup tabs_;
};

}  // namespace game
