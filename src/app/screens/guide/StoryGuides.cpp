#include "app/screens/guide/StoryGuides.h"

#include <algorithm>

#include "app/screens/campaign/LevelSelView.h"
#include "app/screens/cards/CardBookScene.h"
#include "app/screens/hub/MainLayer.h"
#include "app/shell/Hub.h"
#include "app/shell/Screen.h"
#include "app/shell/guide/GuideManager.h"

namespace game {
namespace {

constexpr int kAnyRoad = 0;
constexpr int kTaughtRoad = 901202;

template <class View>
View* running() {
    return dynamic_cast<View*>(&runningScene());
}

GuideEntry homeButton(std::string_view name, Callback action) {
    MainLayer* home = runningHub() ? runningHub()->outLayer<MainLayer>() : nullptr;
    return {home ? home->find(name) : nullptr, std::move(action)};
}

GuideEntry startButton() {
    auto* map = running<LevelSelView>();
    if (!map) return {};
    return {&map->startFightBtn(), map->ifAlive([map] { map->fightBtnResponse(); })};
}

GuideEntry roadButton(std::string_view name, int tollgateId) {
    auto* map = running<LevelSelView>();
    if (!map) return {};
    return {map->levelSelPanel().find(name), map->ifAlive([map, tollgateId] {
                map->onGoReq(tollgateId);
                map->levelSelPanel().hide();
            })};
}

GuideEntry bookCloseButton() {
    auto* book = running<CardBookScene>();
    return {book ? &book->closeBtn() : nullptr, [] { app().enterMainLayer(); }};
}

void startBatch(int step, std::vector<GuideEntry> entries) {
    if (std::ranges::any_of(entries, [](const GuideEntry& entry) { return !entry.widget; })) {
        return app().enterMainLayer();
    }
    guideManager().guideByStep(step, std::move(entries));
}

}  // namespace

void storyGuideByIdx(int guide) {
    if (Hub* hub = runningHub(); hub && hub->isSwapping()) {
        hub->after(0, [guide] { storyGuideByIdx(guide); });
        return;
    }
    switch (guide) {
        case 1: return startBatch(1, {homeButton("Button_Recruit", [] { app().enterRecruitCardScene(); })});
        case 2:
        case 7:
        case 14: return startBatch(4, {toolBarEntry(HubState::TEAM)});
        case 3:
        case 8:
        case 15:
        case 19: return startBatch(8, {homeButton("Button_Fight", [] { app().enterNorBattleLayer(); })});
        case 4: return startBatch(11, {startButton()});
        case 5: return startBatch(12, {startButton(), roadButton("Sel_3", kAnyRoad)});
        case 6:
        case 10: return startBatch(14, {toolBarEntry(HubState::CURE)});
        case 9: return startBatch(18, {startButton(), roadButton("Sel_1", kTaughtRoad)});
        case 11: return startBatch(22, {homeButton("Button_Gift", [] { app().enterGiftScene(GiftTab::LVUP); })});
        case 12:
        case 13: return startBatch(26, {toolBarEntry(HubState::STREN)});
        // The marches of these two episodes need no steps.
        case 16:
        case 20: guideManager().endStoryEpisode(); return;
        case 17: return app().enterCardBookScene();
        case 18: return startBatch(51, {bookCloseButton()});
        default: return;
    }
}

}  // namespace game
