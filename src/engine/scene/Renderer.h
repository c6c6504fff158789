#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Transform.h"

namespace engine {

class Canvas;
class Node;

/// Walks a tree in drawing order and has each node draw itself.
///
/// Each walk is counted, and a node that changes learns the count, it and those above it: a canvas that keeps the
/// last frame's drawing may then put in what a node drew there, with all beneath it, when the node has not changed
/// since the walk that drew it and is drawn under the same placement and clip (Canvas::drawKept).
class Renderer {
public:
    explicit Renderer(Canvas& canvas) : canvas_(canvas) {}

    void draw(const Node& root);

private:
    /// `parentSettled` is the parent's world transform with the scales in motion at 1, while one above moves.
    void visit(const Node& node, const Transform& parentWorld, float inheritedAlpha,
               const std::optional<Transform>& parentSettled);
    void walk(const Node& node, const Transform& parentWorld, float inheritedAlpha,
              const std::optional<Transform>& parentSettled);
    void drawOwnPicture(const Node& node, const Transform& world, float alpha, const std::optional<Transform>& settled);

    Canvas& canvas_;
    uint64_t walk_ = 0;
};

}  // namespace engine
