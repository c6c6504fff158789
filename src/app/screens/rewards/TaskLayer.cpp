/*
 * Shows the player's tasks by tab, with buttons to go where a task is done and to claim a finished
 * one. setTaskList rebuilds the badges and all bars from missions_; it runs on a tab change, which
 * also scrolls to the start and plays the opening motion, and on an UPDATETASK event, which does
 * neither. Claiming sends the request and shows the award at once, without waiting for the answer.
 */
#include "app/screens/rewards/TaskLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/TaskRules.h"
#include "app/screens/rewards/TaskGoto.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/MessageBoxGetItemLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "app/shell/widgets/ItemIcon.h"
#include "app/shell/widgets/Motions.h"
#include "config/MessageTips.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kTabs = 4;
constexpr int kMainTab = 1;
constexpr int kRewardsOnBar = 2;
constexpr double kClaimLockTime = 0.8;
constexpr double kPopInStep = 0.15;

/// The size of a reward's icon before it is scaled.
constexpr float kIconSize = 80;
// The 80-unit icon is drawn at 32 on a bar and at 40 in the award banner.
constexpr float kBarIconScale = 0.4f;
constexpr float kPopupIconScale = 0.5f;
constexpr float kPopupTextShift = 50;
constexpr float kPopupTextSize = 30;
constexpr float kPopupRowDrop = 25;
constexpr float kNameSize = 20;

bool isNamed(const db::TaskReward& reward) {
    return reward.type == db::TaskRewardType::CARD || reward.type == db::TaskRewardType::ARM;
}

/// Empty for action points, cards and arms.
std::string iconOf(const db::TaskReward& reward) {
    if (isNamed(reward) || reward.type == db::TaskRewardType::TILI) return "";
    return formatText("photo/moneyIcon2/money%d.png", reward.goods.id);
}

std::string contentOf(const db::TaskReward& reward) {
    const db::Reward& goods = reward.goods;
    return "X" + (isNamed(reward) ? itemName(goods.kind, goods.id) : std::to_string(goods.num));
}

void showAwardIconByType(Node& bar, int column, const db::TaskReward& reward) {
    Sprite& icon = bar.image(formatText("icon_%d", column));
    if (const std::string path = iconOf(reward); !path.empty()) icon.setTexture(path);
    icon.setSize({kIconSize, kIconSize}).setScale(kBarIconScale).show();

    Label& content = bar.label(formatText("num_%d", column));
    // The bitmap font has digits only.
    if (isNamed(reward)) content.setFont("").setFontSize(kNameSize);
    content.setText(contentOf(reward));
}

}  // namespace

TaskLayer::TaskLayer()
    : AnimatedLayer("Json/TaskScene/TaskScene.json", HubState::TASK),
      missions_(mainPlayer().getMissionManager()),
      list_(get<ListView>("taskList")),
      tabs_(
          layout(), {"allBtn", "mainBtn", "dailyBtn", "weeklyBtn"}, [this](int) { showTab(); }, kMainTab) {}

void TaskLayer::onEnter() {
    AnimatedLayer::onEnter();
    whileEntered(missions_.addEventListener(EVENT_CODE::UPDATETASK, [this] { setTaskList(); }));
}

void TaskLayer::showTab() {
    setTaskList();
    list_.scrollToStart();
    listEffect();
}

void TaskLayer::setTaskList() {
    resetTips();
    list_.removeAllItems();
    for (const TaskRecord& task : missions_.getmissionList(tabs_.current())) createTaskBar(task);
    get("EmptyHint").setVisible(list_.itemCount() == 0);
}

void TaskLayer::resetTips() {
    for (int tab = 0; tab < kTabs; ++tab) {
        // The tab's index is also the type that the manager counts and lists by, so the button
        // names given to tabs_ must follow its order.
        const int claimable = missions_.getTipsNumByType(tab);
        get(formatText("tips_%d", tab)).setVisible(claimable > 0).label("num").setText(claimable);
    }
}

void TaskLayer::createTaskBar(const TaskRecord& task) {
    const db::TaskDef& row = *task.taskInfo;
    Node& bar = list_.addItem().setName(formatText("Task_%d", row.id));
    // Tags count from 1, since the bar is already in the list; listEffect turns them into delays.
    bar.get("taskBtn").setTag(list_.itemCount());
    bar.image("icon").setTexture(formatText("photo/taskIcon/%d.png", row.iconid));
    bar.label("name").setText(row.title);
    bar.label("details").setText(row.miaoshu);
    bar.label("schedule").setText(formatText(MESSAGE_TIPS::TASK_SCHEDULE, task.curr, getAllTimes(row)));

    const std::vector<db::TaskReward> rewards = row.getTaskAward();
    // A bar shows the first two rewards at most; showAward goes through them all.
    for (int i = 0; i < kRewardsOnBar && i < std::ssize(rewards); ++i) showAwardIconByType(bar, i + 1, rewards[i]);

    const bool claimable = task.state == TaskRecord::kClaimable;
    // A claimable task shows finishBtn instead, and one whose goto_ is 0 leads nowhere.
    Node& go = bar.get("goBtn").setVisible(row.goto_ != 0 && !claimable);
    if (task.state == TaskRecord::kRunning) {
        onButton(go, [&row] { gotoByType(static_cast<TaskGoto>(row.goto_), row.gotomap); });
    } else if (claimable) {
        // Captures the table row by reference, not the TaskRecord, so the row must outlive the
        // bar.
        const auto claim = [this, &row] {
            missions_.requireAward(row.id);
            showAward(row);
        };
        // A second tap is held off for 0.8 seconds, so that it doesn't repeat the request and the
        // banner.
        onButton(bar.get("finishBtn").show(), claim, {.lockFor = kClaimLockTime});
    }
}

void TaskLayer::listEffect() {
    for (Node* bar : list_.items()) {
        Node& body = bar->get("taskBtn");
        // Bars open one after another, 0.15 seconds apart: the first at 0, the third at 0.3.
        springOpen(body, static_cast<double>(body.tag() - 1) * kPopInStep);
    }
}

void TaskLayer::showAward(const db::TaskDef& task) {
    app().playSound("music/taskfinish.mp3");
    Sprite& banner = addAwardBanner(*this);
    const std::vector<db::TaskReward> rewards = task.getTaskAward();
    // Splits the width into one more part than there are rewards: two rewards on a 960-wide screen
    // stand at x 320 and 640. The extra part also keeps an empty list from dividing by zero.
    const float spacing = screenSize().width / static_cast<float>(rewards.size() + 1);
    Vec2 place{0, banner.size().height / 2 - kPopupRowDrop};
    for (const db::TaskReward& reward : rewards) {
        place.x += spacing;
        Label& content = banner.add<Label>(contentOf(reward), "", kPopupTextSize);
        content.setMaxWidth(spacing - kIconSize * kPopupIconScale).setPosition(place + Vec2{kPopupTextShift, 0});
        if (iconOf(reward).empty()) continue;
        // A long number would reach under its icon.
        const float left = content.position().x - (content.size().width + kIconSize * kPopupIconScale) / 2;
        // Takes the smaller x of the column and the text's edge: with the column at 320 the text
        // is centred at 370, so a text 40 wide leaves the icon at 320 and one 100 wide moves it to
        // 300.
        banner.add<Sprite>(iconOf(reward))
            .setSize({kIconSize, kIconSize})
            .setScale(kPopupIconScale)
            .setPosition({std::min(place.x, left), place.y});
    }
}

}  // namespace game
