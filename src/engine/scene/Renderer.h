#pragma once

#include "engine/scene/Transform.h"

namespace engine {

class Canvas;
class Node;

/// Walks a tree in drawing order and has each node draw itself.
class Renderer {
public:
    explicit Renderer(Canvas& canvas) : canvas_(canvas) {}

    void draw(const Node& root) { visit(root, {}, 1); }

private:
    void visit(const Node& node, const Transform& parentWorld, float inheritedAlpha);
    void drawOwnPicture(const Node& node, const Transform& world, float alpha);

    Canvas& canvas_;
};

}  // namespace engine
