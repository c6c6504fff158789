#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace engine {

class Canvas;
class Node;

/// Walks a tree in drawing order and has each node draw itself.
class Renderer {
public:
    explicit Renderer(Canvas& canvas) : canvas_(canvas) {}

    void draw(const Node& root) { visit(root, {}, 1, std::nullopt); }

private:
    /// `parentSettled` is the parent's world transform with the scales in motion at 1, while one above moves.
    void visit(const Node& node, const Transform& parentWorld, float inheritedAlpha,
               const std::optional<Transform>& parentSettled);
    void drawOwnPicture(const Node& node, const Transform& world, float alpha, const std::optional<Transform>& settled);

    Canvas& canvas_;
};

}  // namespace engine
