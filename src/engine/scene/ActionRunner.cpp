#include "engine/scene/ActionRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/ActionRecipe.h"
#include "engine/scene/NodeClock.h"

namespace engine {

struct ActionRunner::Entry final : Registration, ActionTarget {
    Entry(const NodeClock& clock, Action action) : clock(clock), action(std::move(action)) {}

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

    const NodeClock& clock;
    Action action;
    std::unique_ptr<ActionRun> run;
    double elapsed = 0;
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

void ActionRunner::beginFrame() {
    dueCount_ = entries_.size();
}

void ActionRunner::advance(double seconds) {
    // Entries are dropped nowhere else, so they outlive whatever their callbacks do.
    for (size_t i = 0; i < dueCount_; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.isInterrupted()) entry.advance(seconds);
    }
    dropEnded(entries_);
}

}  // namespace engine
