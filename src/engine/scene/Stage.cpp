#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeClock.h"

namespace engine {
namespace {

constexpr double kAmbientSlack = 0.002;

}  // namespace

Stage::Stage() = default;

Stage::~Stage() {
    destroyDiscarded();
}

void Stage::present(Node& scene) {
    isDirty_ = true;
    scene.enterStage(*this);
}

void Stage::announceEntered(Node& scene) {
    scene.announceEntered();
}

void Stage::dismiss(Node& scene) {
    scene.leaveStage();
}

void Stage::retire(Node& scene) {
    scene.retire();
}

void Stage::enlist(std::shared_ptr<NodeClock> clock) {
    if (!std::exchange(clock->isEnlisted, true)) clocks_.push_back(std::move(clock));
}

void Stage::advance(double seconds) {
    time_ += seconds;
    sinceAmbientFrame_ += seconds;
    // A frame that comes a little early, as the loop's wake-ups round or a timer's frame falls just before the
    // sample, still samples. The samples keep their beat, so that the early one takes the place of the one due and
    // the loops are sampled no more often than the ambient pace; a late one starts the beat afresh.
    sampledAmbient_ = sinceAmbientFrame_ >= kAmbientInterval - kAmbientSlack;
    if (sampledAmbient_) sinceAmbientFrame_ = std::min(sinceAmbientFrame_ - kAmbientInterval, 0.0);
    // Callbacks append to the list; what they start first runs in the next frame.
    const size_t count = clocks_.size();
    // What a timer's callback starts on another node first runs in the next frame, as what it starts on its own does.
    for (const auto& clock : clocks_) {
        clock->actions.beginFrame();
        clock->timers.beginFrame();
    }
    scheduler().advance(seconds, sampledAmbient_);
    for (size_t i = 0; i < count; ++i) clocks_[i]->advanceTimers(seconds, sampledAmbient_);
    for (size_t i = 0; i < count; ++i) clocks_[i]->advanceActions(seconds, sampledAmbient_);
    std::erase_if(clocks_, [](const auto& clock) {
        clock->isEnlisted = clock->hasWork();
        return !clock->isEnlisted;
    });
}

std::optional<double> Stage::timeToNextStep() const {
    const auto time = timeToNextStep(std::max(kAmbientInterval - sinceAmbientFrame_, 0.0));
    // Only hidden loops are left, which wait for ever.
    if (time && std::isinf(*time)) return std::nullopt;
    return time;
}

std::optional<Pace> Stage::pace() const {
    if (timeToNextStep(std::numeric_limits<double>::infinity()) == 0) return Pace::EveryFrame;
    if (timeToNextStep(0) == 0) return Pace::Ambient;
    return std::nullopt;
}

bool Stage::runsAmbientLoops() const {
    return std::ranges::any_of(clocks_, [](const auto& clock) { return clock->runsAmbientLoops(); });
}

std::vector<std::pair<const Node*, Pace>> Stage::busyNodes() const {
    std::vector<std::pair<const Node*, Pace>> busy;
    for (const auto& clock : clocks_) {
        if (clock->timeToNextStep(std::numeric_limits<double>::infinity()) == 0) {
            busy.emplace_back(clock->node, Pace::EveryFrame);
        } else if (clock->timeToNextStep(0) == 0 || clock->runsAmbientLoops()) {
            busy.emplace_back(clock->node, Pace::Ambient);
        }
    }
    return busy;
}

std::optional<double> Stage::timeToNextStep(double untilAmbientFrame) const {
    std::optional<double> soonest = scheduler().timeToNextTimer(untilAmbientFrame);
    for (const auto& clock : clocks_) {
        const auto time = clock->timeToNextStep(untilAmbientFrame);
        if (time && (!soonest || *time < *soonest)) soonest = time;
    }
    return soonest;
}

void Stage::discard(std::unique_ptr<Node> node) {
    node->retire();
    discarded_.push_back(std::move(node));
}

void Stage::destroyDiscarded() {
    // A destructor may remove further nodes.
    while (!discarded_.empty()) std::exchange(discarded_, {}).clear();
}

}  // namespace engine
