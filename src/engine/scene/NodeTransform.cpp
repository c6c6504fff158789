/*
 * Holds a node's pose and works out from it where the node lies in its parent and in the world. A
 * position says where the anchor lands, while local coordinates count from a corner of the node's
 * box. World values are worked out afresh through the chain of parents at each call. The setters
 * hand their values to change(), and a new size or vertical scale also calls a hook.
 */
#include <optional>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

void uniteBoxes(const Node& node, const Transform& world, std::optional<Rect>& total) {
    // A node without a size adds no box of its own, but its children still count, hidden ones too.
    if (const Rect own{{}, node.size()}; !own.isEmpty()) {
        const Rect box = world.apply(own);
        total = total ? total->united(box) : box;
    }
    for (const Node* child : node.children()) uniteBoxes(*child, world * child->transform(), total);
}

bool liesOn(const Node& node, Vec2 point) {
    const Transform world = node.worldTransform();
    const Rect own{{}, node.size()};
    // A node scaled to nothing has no inverse, so that is ruled out before the point is taken back
    // into local coordinates.
    return !own.isEmpty() && world.isInvertible() && own.contains(world.inverse().apply(point));
}

}  // namespace

Node& Node::setPosition(Vec2 position) {
    return change(pose_.position, position);
}

Node& Node::setX(float x) {
    return change(pose_.position.x, x);
}

Node& Node::setY(float y) {
    return change(pose_.position.y, y);
}

Node& Node::centerInParent() {
    if (!parent_) return *this;
    // With anchor (0, 0), size 100 x 40 and scale 2, the middle lies (100, 40) from the anchor; in
    // a parent of 400 x 300 the position becomes (100, 110).
    const Vec2 anchorToMiddle{(0.5f - pose_.anchor.x) * pose_.size.width, (0.5f - pose_.anchor.y) * pose_.size.height};
    return setPosition(parent_->size().center() - Transform::of({}, pose_.rotation, pose_.scale).apply(anchorToMiddle));
}

Node& Node::setAnchor(Vec2 anchor) {
    return change(pose_.anchor, anchor);
}

Node& Node::setSize(Size size) {
    pose_.sizeGiven = true;
    resize(size);
    return *this;
}

void Node::setNaturalSize(Size size) {
    // Once setSize() has been called, the natural size no longer counts.
    if (!pose_.sizeGiven) resize(size);
}

void Node::resize(Size size) {
    if (pose_.size == size) return;
    change(pose_.size, size);
    onSizeChanged();
}

Node& Node::setScale(float scale) {
    return setScale(scale, scale);
}

Node& Node::setScale(float x, float y) {
    // Read before change() overwrites it. setScaleY() comes through here for the sake of
    // rescaled(), which a change of x alone does not need.
    const float before = pose_.scale.y;
    change(pose_.scale, Vec2{x, y});
    if (y != before) rescaled();
    return *this;
}

Node& Node::setScaleX(float scale) {
    return change(pose_.scale.x, scale);
}

Node& Node::setScaleY(float scale) {
    return setScale(pose_.scale.x, scale);
}

Node& Node::setRotation(float degrees) {
    return change(pose_.rotation, degrees);
}

Transform Node::transform() const {
    Transform result = Transform::of(pose_.position, pose_.rotation, pose_.scale);
    // For position (100, 100), anchor (0.5, 0.5), size 40 x 20 and scale 2, the corner lands on
    // (60, 80).
    const Vec2 corner = result.apply(Vec2{-pose_.anchor.x * pose_.size.width, -pose_.anchor.y * pose_.size.height});
    result.tx = corner.x;
    result.ty = corner.y;
    return result;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return worldTransform().inverse().apply(world);
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld(pose_.position) : pose_.position;
}

Rect Node::worldBox() const {
    return worldTransform().apply(Rect{{}, pose_.size});
}

Rect Node::worldBoxWithChildren() const {
    std::optional<Rect> total;
    uniteBoxes(*this, worldTransform(), total);
    return total ? *total : worldBox();
}

Rect Node::visibleBox() const {
    Rect box = worldBox().intersected({{}, screenSize()});
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->looks_.clips) box = box.intersected(ancestor->worldBox());
    }
    return box;
}

bool Node::hitTest(Vec2 world) const {
    // The node itself is tested in its own coordinates, so a turned one is hit only within its
    // turned shape. Clipping ancestors are tested by their world box, the same one that the
    // renderer clips to.
    if (!liesOn(*this, world)) return false;
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->looks_.clips && !ancestor->worldBox().contains(world)) return false;
    }
    return true;
}

}  // namespace engine
