/*
 * Turns the guide number of a story line into something the player can do on the running scene.
 * storyGuideByIdx() finds the table entry, and the entry's hook decides which widgets are needed,
 * each paired with a callback. startBatch() gives these pairs to the guide manager together with
 * the entry's first step. A widget that cannot be found is passed on as null, and the player is
 * then sent to the main layer instead of into a batch.
 */
#include "app/screens/guide/StoryGuides.h"

#include <algorithm>

#include "app/screens/campaign/LevelSelView.h"
#include "app/screens/cards/CardBookScene.h"
#include "app/screens/hub/MainLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "engine/base/Scheduler.h"

namespace game {

using namespace engine;

namespace {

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

// The callback captures the map as a bare pointer, so ifAlive() ties it to the map's life. The
// tollgate comes from the table entry, not from the button.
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
    // One null widget drops the whole batch before guideByStep() is reached: with the start button
    // found and the road button missing, neither is used.
    if (std::ranges::any_of(entries, [](const GuideEntry& entry) { return !entry.widget; })) {
        return app().enterMainLayer();
    }
    guideManager().guideByStep(step, std::move(entries));
}

}  // namespace

void storyGuideByIdx(int guide) {
    if (Hub* hub = runningHub(); hub && hub->isSwapping()) {
        // Only the number is captured, so the scene and its widgets are looked up afresh on the
        // next try. A swap that is still running then puts the call off again.
        hub->after(0, [guide] { storyGuideByIdx(guide); });
        return;
    }
    const StoryGuide* entry = findStoryGuide(guide);
    if (!entry) return;
    const int step = entry->firstStep;
    switch (entry->hook) {
        case StoryHook::Recruit:
            return startBatch(step, {homeButton("Button_Recruit", [] { app().enterRecruitCardScene(); })});
        case StoryHook::Team: return startBatch(step, {toolBarEntry(HubState::TEAM)});
        case StoryHook::Campaign:
            return startBatch(step, {homeButton("Button_Fight", [] { app().enterNorBattleLayer(); })});
        case StoryHook::March: return startBatch(step, {startButton()});
        // Both entries are collected before the batch starts, so the road's button must be
        // findable before the start button has been tapped.
        case StoryHook::MarchAnyRoad: return startBatch(step, {startButton(), roadButton("Sel_3", entry->road)});
        case StoryHook::MarchTaughtRoad: return startBatch(step, {startButton(), roadButton("Sel_1", entry->road)});
        case StoryHook::Cure: return startBatch(step, {toolBarEntry(HubState::CURE)});
        case StoryHook::LevelGift:
            return startBatch(step, {homeButton("Button_Gift", [] { app().enterGiftScene(GiftTab::LVUP); })});
        case StoryHook::Growth: return startBatch(step, {toolBarEntry(HubState::STREN)});
        case StoryHook::EndEpisode: guideManager().endStoryEpisode(); return;
        case StoryHook::CardBook: return app().enterCardBookScene();
        case StoryHook::CloseBook: return startBatch(step, {bookCloseButton()});
    }
}

}  // namespace game
