/*
 * Walks the player through a batch of steps that share one list of entries. showCurrentStep finds
 * the step's row and waits out its delay, initGuideInfo lays the overlay, and a tap leads through
 * nextStep to the following step or to endBatch. Scene, overlay and guard are held weakly.
 */
#include "app/shell/guide/GuideManager.h"

#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideOverlay.h"
#include "config/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

namespace {

// One below the overlay, so the guard catches the touches that the overlay declines.
constexpr int kGuardZ = 199;
constexpr int kOverlayZ = 200;

}  // namespace

GuideEntry toolBarEntry(HubState tab) {
    return {runningScene().toolBarTab(tab), [tab] { app().enterTab(tab); }};
}

void GuideManager::guideByStep(int step, std::vector<GuideEntry> entries, Node* host) {
    if (!isBatchRunning()) {
        endBatch();
        startStep_ = curStep_ = step;
        widgets_ = std::move(entries);
    }
    showCurrentStep(host ? *host : runningScene());
}

bool GuideManager::isBatchRunning() const {
    // A batch whose scene has gone has lost its widgets, and so is over.
    return !widgets_.empty() && scene_;
}

void GuideManager::showCurrentStep(Node& host) {
    clearOverlay();
    scene_ = &host;
    const GuideStep* step = findGuideStep(curStep_);
    // Entries are indexed by distance from the first step: a batch begun at 30 with three entries
    // serves 30 to 32, and step 33, at distance 3, is reported and ends it.
    if (!step || curStep_ - startStep_ >= std::ssize(widgets_)) {
        reportMissing("guide step", std::to_string(curStep_));
        endBatch();
    } else if (step->delay > 0) {
        // The entry is fetched when the delay is up, so a widget that went in the meantime is
        // noticed then.
        delay_ = host.after(step->delay, [this, step] { initGuideInfo(*step, getWidgetAndCallback()); });
    } else {
        initGuideInfo(*step, getWidgetAndCallback());
    }
}

GuideEntry GuideManager::getWidgetAndCallback() const {
    return widgets_[curStep_ - startStep_];
}

void GuideManager::initGuideInfo(const GuideStep& step, const GuideEntry& entry) {
    if (!entry.widget) return loseWidget(step);
    // Made once per batch. clearOverlay leaves it in place, so touches stay blocked while a later
    // step waits out its delay.
    if (!guarantee_) guarantee_ = &scene_->addAt<Layer>(kGuardZ).swallowAllTouches();
    guide_ = &scene_->addAt<GuideOverlay>(kOverlayZ, step, *entry.widget, [this, &step, entry] {
        // The callback may belong to the widget's screen, which may have gone meanwhile.
        if (!entry.widget) return loseWidget(step);
        // Copied because nextStep removes the overlay that holds this closure. The callback runs
        // last, so a guideByStep in it finds this step already finished.
        const Callback callback = entry.callback;
        app().playSound(SOUNDS_FX::NORMALBTN);
        nextStep(step);
        callback();
    });
}

void GuideManager::loseWidget(const GuideStep& step) {
    // With nothing to light the player would be locked in; at home the repairs take over.
    logLine("guide step {} has lost its widget", step.id);
    endBatch();
    app().enterMainLayer();
}

void GuideManager::nextStep(const GuideStep& step) {
    if (step.catch_) {
        ++curStep_;
        showCurrentStep(runningScene());
    } else {
        endBatch();
    }
    if (step.over) archiveEpisode();
}

void GuideManager::clearOverlay() {
    delay_.cancel();
    if (guide_) guide_->removeFromParent();
}

void GuideManager::endBatch() {
    clearOverlay();
    widgets_.clear();
    if (guarantee_) guarantee_->removeFromParent();
}

Node* startStory(Node& host, int z, int firstStep) {
    return &host.addChild(app().screens().make<Node>("StoryLayer", firstStep), z);
}

}  // namespace game
