// Actions made of others. Each is told the time since its own start, so no time is lost between one and the next.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/scene/Action.h"
#include "engine/scene/ActionRecipe.h"

namespace engine::act {
namespace {

// Infinity survives the arithmetic below: a lead added to it stays infinite, and a round counter
// is always less than it.
constexpr double kEndless = std::numeric_limits<double>::infinity();

bool anySetsVisibility(const std::vector<Action>& actions) {
    return std::ranges::any_of(actions, [](const Action& action) { return action.recipe().setsVisibility(); });
}

bool allOnlyMove(const std::vector<Action>& actions) {
    return std::ranges::all_of(actions, [](const Action& action) { return action.recipe().onlyMoves(); });
}

/// Whether the parts that take time take the same time.
bool partsLastAlike(const std::vector<Action>& actions) {
    // Parts of no duration, such as a call or a place, are skipped. Lengths 0.5, 0 and 0.5 count
    // as alike, 0.5 and 1 do not, and a list without any timed part passes.
    std::optional<double> length;
    for (const Action& action : actions) {
        const double duration = action.recipe().duration();
        if (duration == 0) continue;
        if (length && *length != duration) return false;
        length = duration;
    }
    return true;
}

/// One action inside a group, started when it is first sought.
class Member {
public:
    // Keeps only a pointer, so the recipe, held by an Action in the enclosing recipe, has to
    // outlive the member.
    explicit Member(const Action& action) : recipe_(&action.recipe()) {}

    double duration() const { return recipe_->duration(); }
    // Returns the last known answer when the target is interrupted, so a group that is cut short
    // does not count its unfinished parts as done. Once over, the run is not sought again.
    bool seek(const ActionTarget& target, double time) {
        // The interruption is tested before node() is used, and again below because starting the
        // run may itself interrupt the action. If it was never started, the second test also keeps
        // the null run from being used.
        if (!run_ && !target.isInterrupted()) run_ = recipe_->start(target.node());
        // The tolerance of hasReached can end the part before this one up to a microsecond early,
        // which would give this one a slightly negative time.
        if (!isOver_ && !target.isInterrupted()) isOver_ = run_->seek(target, std::max(time, 0.0));
        return isOver_;
    }
    double idleAfter(double time) const { return run_ && !isOver_ ? run_->idleAfter(std::max(time, 0.0)) : 0; }
    bool isOver() const { return isOver_; }

private:
    const ActionRecipe* recipe_;
    std::unique_ptr<ActionRun> run_;
    bool isOver_ = false;
};

/// Runs its actions in turn, `rounds` times over.
class SequenceRecipe final : public ActionRecipe {
public:
    // `rounds` is a double so that it can hold infinity; repeat and sequence pass whole numbers.
    SequenceRecipe(std::vector<Action> actions, double rounds) : actions_(std::move(actions)), rounds_(rounds) {
        for (const Action& action : actions_) roundTime_ += action.recipe().duration();
    }

    // The two special cases avoid infinity times zero, which is NaN: an endless loop of instant
    // parts, and an endless part repeated zero times.
    double duration() const override { return rounds_ == kEndless || rounds_ == 0 ? rounds_ : roundTime_ * rounds_; }
    double ambientAfter() const override {
        // Its first endless part is where it stays; before that, the parts that end are its lead.
        double lead = 0;
        // With no rounds the endless part is never reached, so the list is taken as empty. A 2 s
        // move followed by a plain endless loop gives 2 + 0 = 2.
        for (const Action& action : rounds_ == 0 ? std::vector<Action>{} : actions_) {
            if (action.recipe().duration() == kEndless) return lead + action.recipe().ambientAfter();
            lead += action.recipe().duration();
        }
        return rounds_ == kEndless ? 0 : kEndless;
    }
    bool setsVisibility() const override { return anySetsVisibility(actions_); }
    // The speed of its last samples foresees a part only as long as the others: a slow part and then a quick one
    // keep every ambient sample.
    bool onlyMoves() const override { return allOnlyMove(actions_) && partsLastAlike(actions_); }
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }

private:
    struct Run final : ActionRun {
        explicit Run(const SequenceRecipe& recipe) : recipe(recipe) {}

        bool seek(const ActionTarget& target, double time) override {
            // One seek may finish several parts. With parts of 0.1 s and 0.2 s, a first seek to
            // 0.15 ends the first and gives the second 0.05. The test for an empty list keeps an
            // endless loop of nothing from spinning here.
            while (!recipe.actions_.empty() && round < recipe.rounds_) {
                if (!current) current.emplace(recipe.actions_[index]);
                if (!current->seek(target, time - currentStart)) return false;
                // The start moves on by the nominal duration and not to the time of the frame, so
                // late frames do not add up to a drift.
                currentStart += current->duration();
                current.reset();
                if (++index < recipe.actions_.size()) continue;
                index = 0;
                // Without the return below, an endless round of instant parts would keep this seek
                // from ever coming back.
                ++round;
                // An endless loop that takes no time goes round once a frame.
                if (recipe.rounds_ == kEndless && hasReached(0, recipe.roundTime_)) return false;
            }
            return true;
        }
        // Between parts there is no current member, and 0 asks for the very next frame.
        double idleAfter(double time) const override { return current ? current->idleAfter(time - currentStart) : 0; }

        const SequenceRecipe& recipe;
        std::optional<Member> current;
        double currentStart = 0;
        size_t index = 0;
        double round = 0;
    };

    std::vector<Action> actions_;
    double rounds_;
    double roundTime_ = 0;
};

// Runs its actions side by side on the same clock, each from time 0. An empty list lasts 0 s and
// is over at its first seek.
class SpawnRecipe final : public ActionRecipe {
public:
    explicit SpawnRecipe(std::vector<Action> actions) : actions_(std::move(actions)) {
        for (const Action& action : actions_) duration_ = std::max(duration_, action.recipe().duration());
    }

    double duration() const override { return duration_; }
    /// Once the parts that end are over, and the endless ones have become loops.
    double ambientAfter() const override {
        if (duration_ != kEndless) return kEndless;
        double after = 0;
        // The slowest part to settle decides. An endless spin beside a 3 s move gives 3, while an
        // endless part marked for every frame gives infinity and keeps the whole group from
        // becoming ambient.
        for (const Action& action : actions_) {
            const ActionRecipe& recipe = action.recipe();
            after = std::max(after, recipe.duration() == kEndless ? recipe.ambientAfter() : recipe.duration());
        }
        return after;
    }
    bool setsVisibility() const override { return anySetsVisibility(actions_); }
    bool onlyMoves() const override { return allOnlyMove(actions_); }
    std::unique_ptr<ActionRun> start(Node&) const override {
        auto run = std::make_unique<Run>();
        // Only the members are made here; their runs start at the first seek, in list order, so a
        // callback in one part can still interrupt those after it.
        for (const Action& action : actions_) run->members.emplace_back(action);
        return run;
    }

private:
    struct Run final : ActionRun {
        bool seek(const ActionTarget& target, double time) override {
            bool isOver = true;
            // The operator does not short-circuit, so an unfinished part does not keep the later
            // ones from being sought.
            for (Member& member : members) isOver &= member.seek(target, time);
            return isOver;
        }
        double idleAfter(double time) const override {
            std::optional<double> idle;
            for (const Member& member : members) {
                // The group may sleep only as long as its most impatient unfinished part: idle
                // times of 0.4 and 0.1 give 0.1. Finished parts are left out, as their 0 would
                // keep the loop awake.
                if (!member.isOver()) idle = std::min(idle.value_or(kEndless), member.idleAfter(time));
            }
            return idle.value_or(0);
        }

        std::vector<Member> members;
    };

    std::vector<Action> actions_;
    double duration_ = 0;
};

// Bends the time that the inner action is told, while its total duration stays the same. The curve
// should rise from 0 to 1 without falling, because a run's time must not go back.
class EaseRecipe final : public ActionRecipe {
public:
    using Curve = std::function<double(double)>;

    EaseRecipe(Action inner, Curve curve) : inner_(std::move(inner)), curve_(std::move(curve)) {}

    double duration() const override { return inner_.recipe().duration(); }
    double ambientAfter() const override { return inner_.recipe().ambientAfter(); }
    bool setsVisibility() const override { return inner_.recipe().setsVisibility(); }
    bool onlyMoves() const override { return inner_.recipe().onlyMoves(); }
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }

private:
    // It leaves idleAfter at the default 0, so an eased action is taken to change at each frame,
    // even while the inner one waits.
    struct Run final : ActionRun {
        explicit Run(const EaseRecipe& recipe) : curve(recipe.curve_), inner(recipe.inner_) {}

        bool seek(const ActionTarget& target, double time) override {
            const double duration = inner.duration();
            // An endless action has no share of time to bend, so it runs uneased. At the end the
            // real time is passed on, so that the inner action finishes whatever the curve's
            // rounding. A duration of 0 also leaves here, before the division.
            if (duration == kEndless || hasReached(time, duration)) return inner.seek(target, time);
            // A flat curve can finish the inner action early, but the time is still owed.
            inner.seek(target, curve(time / duration) * duration);
            return false;
        }

        const Curve& curve;
        Member inner;
    };

    Action inner_;
    Curve curve_;
};

/// Gives an action another pace than the rule would.
class PacedRecipe final : public ActionRecipe {
public:
    PacedRecipe(Action inner, Pace pace) : inner_(std::move(inner)), pace_(pace) {}

    double duration() const override { return inner_.recipe().duration(); }
    // Ambient counts from the very start, lead included. Sequences and spawns ask this only of
    // endless parts, so a mark on a part that ends has no effect inside them; put it on the
    // outermost action.
    double ambientAfter() const override { return pace_ == Pace::Ambient ? 0 : kEndless; }
    bool setsVisibility() const override { return inner_.recipe().setsVisibility(); }
    bool onlyMoves() const override { return inner_.recipe().onlyMoves(); }
    // Hands out the inner run itself, since the mark changes only what the recipe reports.
    std::unique_ptr<ActionRun> start(Node& node) const override { return inner_.recipe().start(node); }

private:
    Action inner_;
    Pace pace_;
};

Action ease(Action action, EaseRecipe::Curve curve) {
    return Action(std::make_shared<EaseRecipe>(std::move(action), std::move(curve)));
}

}  // namespace

Action sequence(std::vector<Action> actions) {
    return Action(std::make_shared<SequenceRecipe>(std::move(actions), 1));
}

Action spawn(std::vector<Action> actions) {
    return Action(std::make_shared<SpawnRecipe>(std::move(actions)));
}

// A negative count becomes 0, which gives an action that ends at once without starting its part.
Action repeat(Action action, int times) {
    return Action(std::make_shared<SequenceRecipe>(std::vector{std::move(action)}, std::max(times, 0)));
}

Action forever(Action action) {
    return Action(std::make_shared<SequenceRecipe>(std::vector{std::move(action)}, kEndless));
}

Action ambient(Action action) {
    return Action(std::make_shared<PacedRecipe>(std::move(action), Pace::Ambient));
}

Action everyFrame(Action action) {
    return Action(std::make_shared<PacedRecipe>(std::move(action), Pace::EveryFrame));
}

// With rate 2, half the time gives 0.25 of the way; a rate of 1 changes nothing.
Action easeIn(Action action, float rate) {
    return ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

// The mirror image of easeIn: with rate 2, half the time gives 0.75.
Action easeOut(Action action, float rate) {
    return ease(std::move(action), [rate](double t) { return 1 - std::pow(1 - t, rate); });
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action),
                [rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

// Since 2 to the 10th is 1024, subtracting 1 and dividing by 1023 makes the curve run exactly from
// 0 to 1. Half the time gives 31 / 1023, about 0.03.
Action easeExponentialIn(Action action) {
    return ease(std::move(action), [](double t) { return (std::exp2(10 * t) - 1) / 1023; });
}

// The mirror image of easeExponentialIn: half the time gives about 0.97.
Action easeExponentialOut(Action action) {
    return ease(std::move(action), [](double t) { return 1 - (std::exp2(10 - 10 * t) - 1) / 1023; });
}

}  // namespace engine::act
