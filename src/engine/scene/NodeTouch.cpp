/*
 * Keeps a node's handlers and touch flags in a record that is made by the first setter to need it;
 * the questions answer no while there is none. The setters that go through inputForHandler() also
 * turn touches on, but just once and not after setTouchEnabled() has decided.
 */
#include "engine/scene/ActionRecipe.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeInput.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// An empty function becomes a null pointer, so that a plain test of tap or press tells whether
// there is a handler, and setting an empty one takes it away.
template <class Signature>
std::shared_ptr<std::function<Signature>> share(std::function<Signature> handler) {
    return handler ? std::make_shared<std::function<Signature>>(std::move(handler)) : nullptr;
}

}  // namespace

bool NodeInput::isLocked() const {
    return lockedUntil > 0 && !hasReached(Stage::current().time(), lockedUntil);
}

NodeInput& Node::input() {
    if (!input_) input_ = std::make_unique<NodeInput>();
    return *input_;
}

NodeInput& Node::inputForHandler() {
    // After setTouchEnabled(false), a later onTap() finds isDecided set and leaves touches off.
    if (!std::exchange(input().isDecided, true)) input_->isEnabled = true;
    return *input_;
}

Node& Node::onTap(Callback callback) {
    inputForHandler().tap = share(std::move(callback));
    return *this;
}

Node& Node::onPress(std::function<void(TouchPhase, const Touch&)> callback) {
    inputForHandler().press = share(std::move(callback));
    return *this;
}

Node& Node::listenToTouches(TouchListener listener) {
    inputForHandler().listener = std::make_shared<TouchListener>(std::move(listener));
    return *this;
}

Node& Node::swallowAllTouches() {
    inputForHandler().swallowsAll = true;
    return *this;
}

Node& Node::setTouchEnabled(bool enabled) {
    input().isEnabled = enabled;
    input_->isDecided = true;
    return *this;
}

bool Node::isTouchEnabled() const {
    return input_ && input_->isEnabled && !input_->isLocked();
}

bool Node::hasTouchHandler() const {
    return input_ && (input_->tap || input_->press || input_->listener);
}

Node& Node::setSwallowTouches(bool swallow) {
    input().swallowsPresses = swallow;
    return *this;
}

void Node::lockTouchFor(double seconds) {
    // Replaces an earlier lock, even a longer one: 5 seconds set at time 0 and 1 second set at
    // time 1 end at 2.
    input().lockedUntil = Stage::current().time() + seconds;
}

void Node::setWatchesDrags(bool watches) {
    input().watchesDrags = watches;
}

Node& Node::onBackKey(Callback callback) {
    input().backKey = share(std::move(callback));
    return *this;
}

}  // namespace engine
