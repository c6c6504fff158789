// A node's making, looks and place in the tree. Its other jobs are in NodeTransform, NodeStage, NodeTime and NodeTouch.

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeClock.h"
#include "engine/scene/NodeInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace engine {

Node::Node() = default;

Node::Node(Size size) : pose_{.size = size, .sizeGiven = true} {}

// The copy starts detached: parent, stage, children, clock and subscriptions keep their defaults,
// and isPart_ stays false until someone adopts it as a part.
Node::Node(const Node& other)
    : Tracked(other),
      LiveCount(other),
      name_(other.name_),
      tag_(other.tag_),
      z_(other.z_),
      isModal_(other.isModal_),
      leastTextSize_(other.leastTextSize_),
      fitRule_(other.fitRule_),
      pose_(other.pose_),
      looks_(other.looks_) {
    // Only these four flags are carried over, and a node without touch state leaves its copy
    // without any.
    if (!other.input_) return;
    input().isEnabled = other.input_->isEnabled;
    input().isDecided = other.input_->isDecided;
    input().swallowsPresses = other.input_->swallowsPresses;
    input().watchesDrags = other.input_->watchesDrags;
}

Node::~Node() {
    expireHandles();
    // The clock can outlive this node, so it must lose its pointer back here.
    if (clock_) clock_->release();
    // The children are destroyed after this body, as members are. Clearing the pointer first keeps
    // them from reaching a parent that is already half gone.
    for (const auto& child : children_) child->parent_ = nullptr;
}

std::unique_ptr<Node> Node::cloneSelf() const {
    return std::unique_ptr<Node>(new Node(*this));
}

std::unique_ptr<Node> Node::clone() const {
    auto copy = cloneSelf();
    for (const auto& child : children_) {
        // Parts are skipped because the widget's own copy constructor makes them; cloning them
        // here as well would double them.
        if (!child->isPart_) copy->adopt(child->clone(), child->z_);
    }
    return copy;
}

Node& Node::keepTextsAtLeast(float size) {
    // The new size is stored before the walk, since the texts that are told read it back through
    // leastTextSize.
    if (std::exchange(leastTextSize_, size) != size) tellLeastTextSize(false);
    return *this;
}

float Node::leastTextSize() const {
    // A text drawn at less than this share of its size is passing through on its way in or out, not meant to be read
    // there: growing it to the least size would lay it out huge.
    constexpr float kLeastReadableScale = 1.0f / 16;
    float scale = 1;
    for (const Node* above = this; above; above = above->parent_) {
        scale *= std::abs(above->scaleY());
        // A least size of 20 on a node scaled by 0.5 asks 40 of a text beneath it. At a scale of
        // 0.05, under 1/16, the answer is 0, which also keeps a zero scale from dividing.
        if (above->leastTextSize_ > 0) return scale >= kLeastReadableScale ? above->leastTextSize_ / scale : 0;
    }
    return 0;
}

void Node::tellLeastTextSize(bool isMoving) {
    for (const auto& child : children_) {
        // A child with a least size of its own ends the walk there, just as the climb in
        // leastTextSize stops at the nearest such node.
        if (child->leastTextSize_ == 0) child->tellLeastTextSize(isMoving);
    }
    // Last, so that a widget finds its parts' texts fitted already.
    onLeastTextSizeChanged(isMoving);
}

void Node::rescaled() {
    if (keepsTextsAbove()) tellLeastTextSize(true);
}

void Node::beginScaling() {
    // The texts beneath are placed otherwise while it scales, though the scale may not have moved yet.
    if (scalings_++ == 0) markDirty();
}

void Node::endScaling() {
    // An end without a beginning is ignored, so the count never falls below zero.
    if (scalings_ == 0) return;
    // The texts are made again at the size that the scale came to.
    if (--scalings_ == 0) markNewContent();
}

Node& Node::adopt(std::unique_ptr<Node> child, int z) {
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    added.z_ = z;
    // drawOrder tells a stale list by its length alone, so one child removed and another added
    // would go unnoticed without this.
    drawOrder_.clear();
    noteChanged();
    if (added.leastTextSize_ == 0 && keepsTextsAbove()) added.tellLeastTextSize(false);
    if (stage_) {
        const Weak<Node> survivor(&added);
        added.enterStage(*stage_);
        // Entering runs handlers that may remove or move the child. While it lives and still names
        // this node as its parent, this node is alive too, because the destructor clears that
        // pointer.
        if (survivor && added.parent_ == this && hasEntered_) added.announceEntered();
    }
    return added;
}

Node& Node::adoptPart(std::unique_ptr<Node> part, int z) {
    // Set before adopting, so that a handler run on entering already finds the part impossible to
    // remove.
    part->isPart_ = true;
    return adopt(std::move(part), z);
}

std::unique_ptr<Node> Node::detach() {
    // Asked while the parent is still linked. A node with its own least size is left out, since
    // its texts do not depend on what is above.
    const bool wasUnderBoard = leastTextSize_ == 0 && parent_ && parent_->keepsTextsAbove();
    auto self = unlink();
    // Its texts leave the least size of the board that they were under; one that it joins tells them its own.
    if (self && wasUnderBoard) tellLeastTextSize(false);
    return self;
}

bool Node::keepsTextsAbove() const {
    for (const Node* above = this; above; above = above->parent_) {
        if (above->leastTextSize_ > 0) return true;
    }
    return false;
}

std::unique_ptr<Node> Node::unlink() {
    if (!parent_ || isPart_) return nullptr;
    // The node leaves the stage while still linked, so its exit handlers can still see the parent.
    leaveStage();
    // An exit handler may have removed it already.
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken before the erase, which would otherwise destroy this node in the middle
    // of its own method.
    auto self = std::move(*place);
    siblings.erase(place);
    Node* const parent = std::exchange(parent_, nullptr);
    parent->drawOrder_.clear();
    parent->noteChanged();
    return self;
}

void Node::removeFromParent() {
    auto self = unlink();
    // The stage takes the node over for later destruction. Without a stage it is destroyed on
    // return, so callers must not touch it afterwards.
    if (self && Stage::exists()) Stage::current().discard(std::move(self));
}

void Node::removeAllChildren() {
    for (const auto& child : weakChildren()) {
        // Removing one child may run handlers that destroy or move its siblings, so each is
        // checked again when its turn comes. Parts stay, as unlink refuses them.
        if (child && child->parent_ == this) child->removeFromParent();
    }
}

void Node::removeChildrenByTag(int64_t tag) {
    for (const auto& child : weakChildren()) {
        if (child && child->parent_ == this && child->tag_ == tag) child->removeFromParent();
    }
}

Scene* Node::scene() const {
    Node* root = const_cast<Node*>(this);
    while (root->parent_) root = root->parent_;
    // Null when the topmost node is not a scene, as in a tree that has not been added to one.
    return dynamic_cast<Scene*>(root);
}

bool Node::isDescendantOf(const Node& ancestor) const {
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

std::vector<Weak<Node>> Node::weakChildren() const {
    std::vector<Weak<Node>> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.emplace_back(child.get());
    return nodes;
}

const std::vector<Node*>& Node::drawOrder() const {
    // Whatever adds, removes or reorders children clears the list, and the differing length then
    // has it rebuilt here.
    if (drawOrder_.size() != children_.size()) {
        drawOrder_ = children();
        std::ranges::stable_sort(drawOrder_, {}, &Node::z_);
    }
    return drawOrder_;
}

Node* Node::childByTag(int64_t tag) const {
    // Direct children only, the earliest added first. Asking for kNoTag finds the first child
    // without a tag.
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findNamed(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (Node* found = child->findNamed(name)) return found;
    }
    return nullptr;
}

Node* Node::findNode(std::string_view path) {
    const size_t slash = path.find('/');
    Node* step = findNamed(path.substr(0, slash));
    if (!step || slash == std::string_view::npos) return step;
    for (const auto& child : step->children_) {
        // For "Row/Name", the first node named "Row" is found, then each of its children is
        // searched for "Name", so a step never matches the node of the step before.
        if (Node* found = child->findNode(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& Node::keepStandIn(std::string_view path, std::unique_ptr<Node> standIn) {
    // The lookup fails either because nothing has the path or because the cast to the wanted type
    // failed; searching again tells which to report.
    reportMissing(findNode(path) ? "widget of the right kind" : "widget", path);
    const auto earlier = std::ranges::find_if(standIns_, [&, &wanted = *standIn](const auto& kept) {
        const Node& candidate = *kept;
        return candidate.name_ == path && typeid(candidate) == typeid(wanted);
    });
    if (earlier != standIns_.end()) return **earlier;
    standIn->name_ = path;
    return *standIns_.emplace_back(std::move(standIn));
}

Label& Node::label(std::string_view path) {
    return get<Label>(path);
}

Sprite& Node::image(std::string_view path) {
    return get<Sprite>(path);
}

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::setTag(int64_t tag) {
    tag_ = tag;
    return *this;
}

Node& Node::setZ(int z) {
    // A new z leaves the number of children as it was, so the parent's list has to be cleared by
    // hand.
    if (parent_ && z != z_) parent_->drawOrder_.clear();
    return change(z_, z);
}

Node& Node::setVisible(bool visible) {
    // Once hidden it could no longer ask for the frame that takes it away.
    if (looks_.visible != visible) markDirty();
    // This reads the old flag, so it must come before the change.
    if (visible && !looks_.visible) markNewContent();
    return change(looks_.visible, visible);
}

Node& Node::setModal(bool modal) {
    isModal_ = modal;
    return *this;
}

bool Node::isShowing() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->looks_.visible) return false;
    }
    return isOnStage();
}

Node& Node::setFlipped(bool x, bool y) {
    return change(looks_.flippedX, x).change(looks_.flippedY, y);
}

Node& Node::setColor(Color color) {
    return change(looks_.color, color);
}

Node& Node::setOpacity(float opacity) {
    // What is wholly transparent is not drawn, so coming out of it may show new pictures.
    if (looks_.opacity == 0 && opacity > 0) markNewContent();
    // The value is held between 0 and 255: 300 becomes 255, while -5 and NaN become 0.
    return change(looks_.opacity, opacity > 0 ? std::min(opacity, 255.0f) : 0.0f);
}

Node& Node::setCascadeOpacity(bool cascade) {
    return change(looks_.cascadesOpacity, cascade);
}

Node& Node::setFitRule(FitRule rule) {
    fitRule_ = rule;
    return *this;
}

bool Node::fitInto(const Rect& room) {
    const FitRule rule = fitRule_.value_or(FitRule{});
    const float scale = rule.scaleIn(size(), room.size);
    const Rect inner = rule.within(room);
    setScale(scale);
    // With the anchor at (0.5, 0.5) and an inner room at (10, 20) of 100 by 40, the position is
    // (60, 40).
    setPosition(inner.origin + Vec2{anchor().x * inner.size.width, anchor().y * inner.size.height});
    // This overrides any earlier visibility: a node that was hidden shows again when its scale is
    // allowed.
    setVisible(rule.shows(scale));
    return isVisible();
}

Node& Node::setClipping(bool clipping) {
    return change(looks_.clips, clipping);
}

}  // namespace engine
