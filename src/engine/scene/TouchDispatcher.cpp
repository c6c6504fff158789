/*
 * Routes a finger, the wheel and the back key to scene nodes. begin() walks the nodes from the top
 * down and fills followers_ with listeners, presses and, last, drag watchers; move(), end() and
 * cancel() then speak to those followers alone, in the order they joined. A watcher that takes the
 * touch has the presses and the other watchers cancelled, while listeners go on. Handlers may
 * destroy nodes, so nodes are held weakly and tested again before use.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeInput.h"

namespace engine {
namespace {

// Counts the node itself too: a root gives 1, its child 2, and a node that is gone 0.
int depthOf(const Weak<Node>& node) {
    int depth = 0;
    for (const Node* step = node.get(); step; step = step->parent()) ++depth;
    return depth;
}

// Began does not come here, because offer() calls that handler itself to get its claim.
void tell(const TouchListener& listener, TouchPhase phase, const Touch& touch) {
    const auto& handler = phase == TouchPhase::Moved   ? listener.moved
                          : phase == TouchPhase::Ended ? listener.ended
                                                       : listener.cancelled;
    if (handler) guarded(handler, touch);
}

}  // namespace

void TouchDispatcher::collect(Node& node, std::vector<Weak<Node>>& nodes) {
    if (!node.isVisible()) return;
    // The drawing order read backwards, which relies on negative z coming first in it. With
    // children at z -1, 0 and 2, the list gets 2, 0, the node itself and then -1.
    const auto& order = node.drawOrder();
    auto child = order.rbegin();
    for (; child != order.rend() && (*child)->z() >= 0; ++child) collect(**child, nodes);
    if (node.input_) nodes.emplace_back(&node);
    for (; child != order.rend(); ++child) collect(**child, nodes);
}

std::vector<Weak<Node>> TouchDispatcher::topDown(Node& scene) {
    std::vector<Weak<Node>> nodes;
    collect(scene, nodes);
    return nodes;
}

void TouchDispatcher::begin(Node& scene, Vec2 point) {
    // A touch still under way ends as cancelled, so its followers do not mix with the new ones.
    cancel();
    touch_ = {point, point, point};
    isDown_ = true;

    std::vector<Weak<Node>> watchers;
    Weak<Node> swallower;
    bool isSwallowed = false;
    for (const auto& node : topDown(scene)) {
        // The list was made before any handler ran, and an earlier handler may have destroyed,
        // hidden or disabled this node.
        if (!node || !node->isShowing() || !node->input_->isEnabled) continue;
        // After a swallow, only nodes that the swallower descends from still count, and just as
        // watchers: a list can be dragged by a button inside it.
        if (isSwallowed && !(swallower && swallower->isDescendantOf(*node))) continue;
        if (node->input_->watchesDrags && node->isTouchEnabled() && node->hitTest(point)) watchers.push_back(node);
        if (!isSwallowed && offer(node)) {
            isSwallowed = true;
            swallower = node;
        }
    }
    // The deepest watcher is asked first, so an inner list comes before the one around it. Equal
    // depths keep their top-down order.
    std::ranges::stable_sort(watchers, std::greater(), depthOf);
    watchDrags(watchers);
}

bool TouchDispatcher::offer(const Weak<Node>& node) {
    // A copy, since the began handler below may destroy the node while its input is still being
    // read.
    const NodeInput input = *node->input_;
    const bool isPressed = input.takesPresses() && node->hitTest(touch_.position);
    bool swallows = input.swallowsAll || (isPressed && input.swallowsPresses);
    // A locked node still blocks what lies beneath, but hears nothing itself.
    if (input.isLocked()) return swallows;

    if (input.listener) {
        TouchClaim claim = TouchClaim::Watch;
        if (input.listener->began) guarded([&] { claim = input.listener->began(touch_); });
        if (claim != TouchClaim::Decline) followers_.push_back({node, Role::Listener, input.listener});
        if (claim == TouchClaim::Swallow) swallows = true;
    }
    if (isPressed) {
        followers_.push_back({node, Role::Press});
        deliver(followers_.size() - 1, TouchPhase::Began);
    }
    return swallows;
}

void TouchDispatcher::watchDrags(const std::vector<Weak<Node>>& watchers) {
    for (const auto& watcher : watchers) {
        bool takes = false;
        if (watcher) guarded([&] { takes = watcher->onDrag(TouchPhase::Began, touch_); });
        // Joins even when it declines now, as it may still take the touch on a later move. It must
        // be in the list before giveTo(), which spares it by its index.
        followers_.push_back({watcher, Role::Drag});
        if (takes) return giveTo(followers_.size() - 1);
    }
}

void TouchDispatcher::move(Vec2 point) {
    if (!isDown_ || point == touch_.position) return;
    touch_.previous = std::exchange(touch_.position, point);
    deliverToAll(TouchPhase::Moved);
}

void TouchDispatcher::end(Vec2 point) {
    move(point);
    // Cleared before the handlers run, so that a cancel() from one of them returns at once.
    if (!std::exchange(isDown_, false)) return;
    deliverToAll(TouchPhase::Ended);
    followers_.clear();
}

void TouchDispatcher::cancel() {
    if (!std::exchange(isDown_, false)) return;
    deliverToAll(TouchPhase::Cancelled);
    followers_.clear();
}

void TouchDispatcher::deliverToAll(TouchPhase phase) {
    // By index, with the size read again each time, because a handler may change followers_.
    for (size_t i = 0; i < followers_.size(); ++i) deliver(i, phase);
}

void TouchDispatcher::deliver(size_t follower, TouchPhase phase) {
    // Copied, so that the listener outlives its own call even if the follower is removed
    // meanwhile.
    const auto [node, role, listener, isDone] = followers_[follower];
    if (!node || isDone) return;
    // Marked before the call, so a follower hears of an end or a cancel once at most.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) followers_[follower].isDone = true;

    if (role == Role::Listener) return tell(*listener, phase, touch_);
    if (role == Role::Press) return deliverPress(node, phase);
    bool takes = false;
    guarded([&, dragger = node.get()] { takes = dragger->onDrag(phase, touch_); });
    if (takes && phase == TouchPhase::Moved) giveTo(follower);
}

// A finger lifted outside the node turns Ended into Cancelled, and so gives no tap. The node is
// tested again between the steps, as each handler may destroy it.
void TouchDispatcher::deliverPress(const Weak<Node>& node, TouchPhase phase) const {
    const bool inside = node->hitTest(touch_.position);
    if (phase == TouchPhase::Ended && !inside) phase = TouchPhase::Cancelled;

    guarded([&] { node->onPressPhase(phase, touch_, inside); });
    if (const auto press = node ? node->input_->press : nullptr) guarded(*press, phase, touch_);
    if (phase != TouchPhase::Ended) return;
    if (node) guarded([&] { node->onTapped(); });
    if (const auto tap = node ? node->input_->tap : nullptr) guarded(*tap);
}

void TouchDispatcher::giveTo(size_t dragger) {
    // The cancelled followers are marked done by deliver(), so later moves pass them by.
    for (size_t i = 0; i < followers_.size(); ++i) {
        if (i != dragger && followers_[i].role != Role::Listener) deliver(i, TouchPhase::Cancelled);
    }
}

void TouchDispatcher::turnWheel(Node& scene, Vec2 point, Vec2 steps) {
    Weak<Node> cover;
    for (const auto& node : topDown(scene)) {
        if (!node || !node->input_->isEnabled || (cover && !cover->isDescendantOf(*node))) continue;
        const bool isUnder = node->hitTest(point);
        const NodeInput& input = *node->input_;
        // Settled before onWheel() runs, since that may destroy the node. Below the cover, only
        // the nodes it descends from can still use the wheel.
        if (!cover && (input.swallowsAll || (isUnder && input.takesPresses() && input.swallowsPresses))) cover = node;
        bool used = false;
        if (isUnder && !input.isLocked()) guarded([&] { used = node->onWheel(steps); });
        if (used) return;
    }
}

// Nothing swallows the key: each showing node with a handler gets it.
void TouchDispatcher::pressBackKey(Node& scene) {
    for (const auto& node : topDown(scene)) {
        if (const auto handler = node && node->isShowing() ? node->input_->backKey : nullptr) guarded(*handler);
    }
}

}  // namespace engine
