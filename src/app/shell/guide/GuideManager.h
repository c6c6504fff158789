#pragma once

#include <vector>

#include "app/data/guide/GuideProgress.h"
#include "app/shell/LayerManager.h"
#include "engine/scene/Node.h"

namespace game {

struct GuideStep;

/// One step of a batch: the widget to light, and what a tap on it would do. The widget itself never gets the tap.
struct GuideEntry {
    engine::Weak<engine::Node> widget;
    engine::Callback callback;
};

/// The entry for a toolbar tab of the running scene, which enters that tab's layer.
GuideEntry toolBarEntry(HubState tab = HubState::MAIN);

/// The tutorial: its progress, and the highlighted steps that let the player touch one widget only.
class GuideManager : public GuideProgress {
public:
    using GuideProgress::GuideProgress;

    /// Starts a batch with one entry per step; while one runs, shows its current step again instead.
    /// The caller tests the episode. Without a host the overlay goes on the running scene.
    void guideByStep(int step, std::vector<GuideEntry> entries, engine::Node* host = nullptr);
    bool isBatchRunning() const;
    /// A step waits out its delay before it shows.
    bool isStepDue() const { return delay_.isActive(); }
    /// Has the player swipe the "PageView" of `layer` on to its fourth page, where the story goes on.
    void slidingGuide(engine::Node& layer);

private:
    void showCurrentStep(engine::Node& host);
    GuideEntry getWidgetAndCallback() const;
    void initGuideInfo(const GuideStep& step, const GuideEntry& entry);
    void nextStep(const GuideStep& step);
    void loseWidget(const GuideStep& step);
    void clearOverlay();
    void endBatch();

    int startStep_ = 0;
    int curStep_ = 0;
    std::vector<GuideEntry> widgets_;
    engine::Weak<engine::Node> scene_;
    engine::Weak<engine::Node> guide_;
    engine::Weak<engine::Node> guarantee_;
    engine::Ticket delay_;
};

/// Adds the story player, which plays the current episode from the given step.
engine::Node* startStory(engine::Node& host, int z, int firstStep = 1);

}  // namespace game
