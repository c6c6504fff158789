/*
 * Gives a node its actions, timers and per-frame updates, which live together in one clock that is
 * made at first use. What starts something goes through clock(), which also enlists the clock with
 * the stage; what stops or asks looks at clock_ itself, so that a node without a clock does not
 * get one for it.
 */
#include "engine/scene/Node.h"
#include "engine/scene/NodeClock.h"
#include "engine/scene/Stage.h"

namespace engine {

NodeClock& Node::clock() {
    if (!clock_) clock_ = std::make_shared<NodeClock>(*this);
    // Off stage there is nothing to enlist with; enterStage() does it then.
    if (stage_) stage_->enlist(clock_);
    return *clock_;
}

Ticket Node::runAction(const Action& action) {
    return clock().actions.run(action);
}

Ticket Node::runSequence(std::vector<Action> actions) {
    return runAction(act::sequence(std::move(actions)));
}

Ticket Node::after(double delay, Callback callback) {
    return runSequence({act::delay(delay), act::call(std::move(callback))});
}

void Node::stopAllActions() {
    if (clock_) clock_->actions.stopAll();
}

bool Node::hasActions() const {
    return clock_ && clock_->actions.hasActions();
}

bool Node::hasEndlessActions() const {
    return clock_ && clock_->actions.hasEndlessActions();
}

Ticket Node::every(double interval, Callback callback) {
    return Ticket(clock().timers.startRepeating(interval, std::move(callback)));
}

Ticket Node::everyFrame(std::function<void(double)> callback, Pace pace) {
    return Ticket(clock().timers.startPerFrame(std::move(callback), pace));
}

void Node::stopAllTimers() {
    if (clock_) clock_->timers.clear();
}

void Node::pause() {
    clock().isPaused = true;
}

void Node::resume() {
    if (clock_) clock().isPaused = false;
}

void Node::setUpdating(bool updating, Pace pace) {
    if (!updating && !clock_) return;
    NodeClock& own = clock();
    own.isUpdating = updating;
    // What is owed at one pace does not carry over to another.
    if (own.updatePace != pace) own.updateOwed = 0;
    own.updatePace = pace;
}

}  // namespace engine
