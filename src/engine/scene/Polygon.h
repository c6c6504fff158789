#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Any number of filled and outlined convex shapes, whose corners count from the node's position.
class Polygon : public Node {
public:
    /// A transparent fill leaves the outline alone. The outline is centred on the edge.
    Polygon& addShape(std::vector<Vec2> corners, Color fill, Color outline = Color::black(0), float outlineWidth = 0);
    Polygon& clear();

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const Placement& placement) const override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Color fill;
        Color outline;
        float outlineWidth = 0;
    };

    std::vector<Shape> shapes_;
};

}  // namespace engine
