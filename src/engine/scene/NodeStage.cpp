// Any handler may add, move or remove any node, so each walk runs over weak handles and checks again at every step.

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeClock.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

void keep(std::vector<Subscription>& kept, Subscription subscription) {
    std::erase_if(kept, [](const Subscription& earlier) { return !earlier.isActive(); });
    kept.push_back(std::move(subscription));
}

}  // namespace

void Node::enterStage(Stage& stage) {
    const Weak<Node> self(this);
    if (stage_ || !self) return;
    stage_ = &stage;
    markDirty();
    stage.noteNewContent();
    if (clock_) stage.enlist(clock_);
    guarded([this] { onEnter(); });
    if (!self) return;
    for (const auto& child : weakChildren()) {
        if (child && child->parent_ == this && stage_) child->enterStage(stage);
    }
}

void Node::announceEntered() {
    if (!stage_ || std::exchange(hasEntered_, true)) return;
    const Weak<Node> self(this);
    guarded([this] { onEntered(); });
    if (!self) return;
    for (const auto& child : weakChildren()) {
        if (child && child->parent_ == this) child->announceEntered();
    }
}

void Node::leaveStage() {
    markDirty();
    const bool wasOnStage = std::exchange(stage_, nullptr) != nullptr;
    hasEntered_ = false;
    // Goes on down even from a node that has left: a child's onExit may be removing it ahead of the other children.
    for (const auto& child : weakChildren()) {
        if (child && child->parent_ == this) child->leaveStage();
    }
    if (!wasOnStage) return;
    guarded([this] { onExit(); });
    untilExit_.clear();
}

void Node::retire() {
    expireHandles();
    if (clock_) clock_->release();
    untilExit_.clear();
    untilRemoval_.clear();
    for (const auto& child : children_) child->retire();
    for (const auto& standIn : standIns_) standIn->retire();
}

void Node::whileEntered(Subscription subscription) {
    if (Weak<Node>(this)) keep(untilExit_, std::move(subscription));
}

void Node::whileAlive(Subscription subscription) {
    if (Weak<Node>(this)) keep(untilRemoval_, std::move(subscription));
}

void Node::markDirty() {
    noteChanged();
    if (stage_ && !stage_->isDirty() && isShowing()) stage_->setDirty(true);
}

void Node::noteChanged() {
    // Those above a node that knows of this walk know of it too.
    for (Node* node = this; node && node->changedIn_ != walks_; node = node->parent_) node->changedIn_ = walks_;
}

void Node::markNewContent() {
    markDirty();
    if (stage_) stage_->noteNewContent();
}

}  // namespace engine
