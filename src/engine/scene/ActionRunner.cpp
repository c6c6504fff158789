#include "engine/scene/ActionRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/ActionRecipe.h"
#include "engine/scene/LoopPacing.h"
#include "engine/scene/NodeClock.h"
#include "engine/scene/Stage.h"

namespace engine {

struct ActionRunner::Entry final : Registration, ActionTarget {
    Entry(const NodeClock& clock, Action action)
        : clock(clock),
          action(std::move(action)),
          ambientAfter(this->action.recipe().ambientAfter()),
          setsVisibility(this->action.recipe().setsVisibility()) {
        if (this->action.recipe().onlyMoves()) pacing.emplace();
    }

    Node& node() const override { return *clock.node; }
    bool isInterrupted() const override { return ended || !clock.isRunning(); }

    void advance(double seconds) {
        elapsed += seconds;
        bool isOver = true;  // as it is if it throws
        guarded([&] {
            if (!run) run = action.recipe().start(node());
            isOver = !isInterrupted() && run->seek(*this, elapsed);
        });
        if (isOver) ended = true;
    }

    /// Nothing until it has started; then what its run says, from the time it has been given.
    double idle(double untilAmbientFrame) const {
        if (!run) return 0;
        const double idle = run->idleAfter(elapsed) - owed;
        return isAmbient() ? std::max(idle, untilAmbientFrame) : std::max(idle, 0.0);
    }
    /// A lead that ends runs at every frame, and what loops after it at the ambient pace.
    bool isAmbient() const { return hasReached(elapsed + owed, ambientAfter); }

    const NodeClock& clock;
    Action action;
    double ambientAfter;
    bool setsVisibility;
    std::unique_ptr<ActionRun> run;
    double elapsed = 0;
    /// The time that an ambient action has not yet been given.
    double owed = 0;
    /// For one that only moves its node: when its loop is next worth a sample.
    std::optional<LoopPacing> pacing;
};

ActionRunner::ActionRunner(const NodeClock& clock) : clock_(clock) {}

ActionRunner::~ActionRunner() = default;

Ticket ActionRunner::run(const Action& action) {
    return Ticket(entries_.emplace_back(std::make_shared<Entry>(clock_, action)));
}

void ActionRunner::stopAll() {
    for (const auto& entry : entries_) entry->ended = true;
}

bool ActionRunner::hasActions() const {
    return std::ranges::any_of(entries_, [](const auto& entry) { return !entry->ended; });
}

bool ActionRunner::hasEndlessActions() const {
    return std::ranges::any_of(
        entries_, [](const auto& entry) { return !entry->ended && std::isinf(entry->action.recipe().duration()); });
}

bool ActionRunner::hasAmbientLoops() const {
    return std::ranges::any_of(entries_,
                               [](const auto& entry) { return !entry->ended && entry->run && entry->isAmbient(); });
}

void ActionRunner::beginFrame() {
    dueCount_ = entries_.size();
}

void ActionRunner::advance(double seconds, bool samplesAmbient, bool samplesVisibility) {
    // Entries are dropped nowhere else, so they outlive whatever their callbacks do.
    for (size_t i = 0; i < dueCount_; ++i) {
        Entry& entry = *entries_[i];
        if (entry.isInterrupted()) continue;
        if (!entry.isAmbient()) {
            entry.advance(seconds);
        } else if (entry.owed += seconds; (entry.setsVisibility ? samplesVisibility : samplesAmbient) || !entry.run) {
            // Its first frame comes at once, as any action's does; it is sampled at the ambient pace after that, and
            // a loop that only moves its node once the move would show, in the frame loop that shows its frames as
            // they come.
            if (entry.run && entry.pacing && Stage::current().pacesSlowLoops() && !entry.pacing->isDue(entry.owed)) {
                continue;
            }
            const double given = std::exchange(entry.owed, 0);
            entry.advance(given);
            if (entry.pacing && !entry.isInterrupted()) entry.pacing->showed({&entry.node()}, given);
        }
    }
    dropEnded(entries_);
}

std::optional<double> ActionRunner::timeToNextStep(double untilAmbientFrame, double untilVisibilityFrame) const {
    std::optional<double> soonest;
    for (const auto& entry : entries_) {
        if (entry->ended) continue;
        const double idle = entry->idle(entry->setsVisibility ? untilVisibilityFrame : untilAmbientFrame);
        if (!soonest || idle < *soonest) soonest = idle;
    }
    return soonest;
}

}  // namespace engine
