#include "engine/scene/Stage.h"

#include "engine/base/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeClock.h"

namespace engine {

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
    // Callbacks append to the list; what they start first runs in the next frame.
    const size_t count = clocks_.size();
    for (const auto& clock : clocks_) clock->actions.beginFrame();
    scheduler().advance(seconds);
    for (size_t i = 0; i < count; ++i) clocks_[i]->advanceTimers(seconds);
    for (size_t i = 0; i < count; ++i) clocks_[i]->actions.advance(seconds);
    std::erase_if(clocks_, [](const auto& clock) {
        clock->isEnlisted = clock->timeToNextStep().has_value();
        return !clock->isEnlisted;
    });
}

std::optional<double> Stage::timeToNextStep() const {
    std::optional<double> soonest = scheduler().timeToNextTimer();
    for (const auto& clock : clocks_) {
        const auto time = clock->timeToNextStep();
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
