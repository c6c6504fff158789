/*
 * Walks the visible tree and draws it on the canvas, handing transforms and opacity down from
 * parent to child. Before it walks a node with children, visit() offers the canvas the chance to
 * reuse the drawing it kept; only if that fails is the subtree walked, between beginNode() and
 * endNode().
 */
#include "engine/scene/Renderer.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

void Renderer::draw(const Node& root) {
    // Node::noteChanged() stops climbing at a node that already bears the current number, so each
    // walk needs a new one for later changes to be noted up to the root again.
    walk_ = ++Node::walks_;
    visit(root, {}, 1, std::nullopt);
}

void Renderer::visit(const Node& node, const Transform& parentWorld, float inheritedAlpha,
                     const std::optional<Transform>& parentSettled) {
    if (!node.isVisible()) return;
    // A leaf draws at about the cost of putting its drawing in again.
    if (node.children_.empty()) return walk(node, parentWorld, inheritedAlpha, parentSettled);
    const NodeDrawing drawing{&node, node.changedIn_, walk_, parentWorld, inheritedAlpha, parentSettled};
    if (canvas_.drawKept(drawing)) return;
    canvas_.beginNode(drawing);
    walk(node, parentWorld, inheritedAlpha, parentSettled);
    canvas_.endNode();
}

void Renderer::walk(const Node& node, const Transform& parentWorld, float inheritedAlpha,
                    const std::optional<Transform>& parentSettled) {
    const Transform own = node.transform();
    Transform world = parentWorld * own;
    // The world transform as it would be with the scale of any node that is being scaled taken as
    // 1. It stays empty until the walk meets such a node. Only its magnification is used, so the
    // node's own position can be left out.
    std::optional<Transform> settled;
    if (parentSettled || node.isScaling()) {
        settled =
            parentSettled.value_or(parentWorld) * (node.isScaling() ? Transform::of({}, node.rotation(), {1, 1}) : own);
    }
    if (const float zoom = node.drawnZoom_; zoom != 1) {
        // Zooms about the middle: a width of 100 at a zoom of 1.2 is shifted by -10 and reaches
        // from -10 to 110.
        const Transform drawnZoom = Transform::of(node.size().center() * (1 - zoom), 0, {zoom, zoom});
        world = world * drawnZoom;
        if (settled) settled = *settled * drawnZoom;
    }
    // Nothing scaled flat can be seen, nor can its children. Leaving here, ahead of pushClip() and
    // beginDrawing(), keeps those calls paired with their ends.
    if (!world.isInvertible()) return;
    const float alpha = inheritedAlpha * node.opacity() / 255;
    const float passedAlpha = node.cascadesOpacity() ? alpha : inheritedAlpha;
    const auto visitChild = [&](const Node& child) {
        // A childless part takes its owner's opacity even where the owner does not cascade it.
        visit(child, world, child.isPart_ && child.children_.empty() ? alpha : passedAlpha, settled);
    };

    if (node.isClipping()) canvas_.pushClip(world.apply(Rect{{}, node.size()}));
    node.beginDrawing(canvas_);
    const auto& order = node.drawOrder();
    auto child = order.begin();
    // Children with a negative z go behind the node's own picture, the others in front. This
    // relies on drawOrder() giving the negative ones first.
    for (; child != order.end() && (*child)->z() < 0; ++child) visitChild(**child);
    drawOwnPicture(node, world, alpha, settled);
    for (; child != order.end(); ++child) visitChild(**child);
    node.endDrawing(canvas_);
    if (node.isClipping()) canvas_.popClip();
}

void Renderer::drawOwnPicture(const Node& node, const Transform& world, float alpha,
                              const std::optional<Transform>& settled) {
    Placement placement{world, node.color(), settled ? settled->magnification() : 0};
    placement.tint.a = static_cast<uint8_t>(std::lround(placement.tint.a * alpha));
    // Mirrors x to width - x, so that the picture stays within its box. Only this placement is
    // flipped; the children keep the transform they were given.
    if (node.looks_.flippedX) placement.transform = placement.transform * Transform{.a = -1, .tx = node.size().width};
    if (node.looks_.flippedY) placement.transform = placement.transform * Transform{.d = -1, .ty = node.size().height};
    guarded([&] { node.draw(canvas_, placement); });
}

}  // namespace engine
