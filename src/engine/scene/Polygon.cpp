/*
 * Draws convex shapes as quads whose edges are smoothed by narrow bands that fade out. For each
 * shape draw() builds a Contour with the transform already applied, so that its distances are in
 * scene points, whatever the node's scale. The fill and its fading rim go first and the outline on
 * top.
 */
#include "engine/scene/Polygon.h"

#include <cmath>

#include "engine/scene/Canvas.h"

namespace engine {
namespace {

/// Keeps the tip of a very sharp corner from running away.
constexpr float kMaxMitre = 4;

/// A shape's corners in the scene, each with the direction that moves both its edges outward by one point.
class Contour {
public:
    Contour(const std::vector<Vec2>& corners, const Transform& transform) {
        for (const Vec2 corner : corners) points_.push_back(transform.apply(corner));
        float area = 0;
        // Twice the signed area; only its sign is used. It is negative for corners that run
        // clockwise with y upwards, whose normals point inward and are turned round below.
        for (size_t i = 0; i < points_.size(); ++i) area += at(i).x * at(i + 1).y - at(i + 1).x * at(i).y;
        for (size_t i = 0; i < points_.size(); ++i) {
            // Adding the size before taking 1 keeps the unsigned index from wrapping below zero at
            // the first corner.
            const Vec2 before = normal(i + points_.size() - 1);
            const Vec2 after = normal(i);
            // At a square's corner with normals (0, -1) and (1, 0) this is 1 and the mitre (1,
            // -1), which moves both edges by one. Between edges in line it is 2, which leaves the
            // plain normal. It nears 0 as the corner sharpens, so the divisor is held at 1/4 or
            // more.
            const float agreement = 1 + before.x * after.x + before.y * after.y;
            mitres_.push_back((before + after) * ((area < 0 ? -1 : 1) / std::max(agreement, 1 / kMaxMitre)));
        }
    }

    void fill(Canvas& canvas, Color color) const {
        // A fan from the first corner, which is why shapes must be convex. The repeated corner
        // makes each quad a triangle, and fewer than three corners fill nothing.
        for (size_t i = 1; i + 1 < points_.size(); ++i) {
            canvas.drawQuad({}, {{{at(0), color}, {at(i), color}, {at(i + 1), color}, {at(i + 1), color}}});
        }
    }

    /// Fills the band between two distances from the edge, blending from one colour to the other.
    void band(Canvas& canvas, float from, Color fromColor, float to, Color toColor) const {
        for (size_t i = 0; i < points_.size(); ++i) {
            canvas.drawQuad({}, {{{moved(i, from), fromColor},
                                  {moved(i + 1, from), fromColor},
                                  {moved(i + 1, to), toColor},
                                  {moved(i, to), toColor}}});
        }
    }

private:
    // Wraps round, so that the last corner is followed by the first.
    Vec2 at(size_t i) const { return points_[i % points_.size()]; }
    Vec2 moved(size_t i, float distance) const { return at(i) + mitres_[i % mitres_.size()] * distance; }
    Vec2 normal(size_t edge) const {
        const Vec2 along = at(edge + 1) - at(edge);
        const float length = std::hypot(along.x, along.y);
        // Two equal corners in a row have no direction; a zero normal avoids dividing by zero.
        return length > 0 ? Vec2{along.y / length, -along.x / length} : Vec2{};
    }

    std::vector<Vec2> points_;
    std::vector<Vec2> mitres_;
};

Color faded(Color color, float share) {
    color.a = static_cast<uint8_t>(color.a * share);
    return color;
}

}  // namespace

Polygon& Polygon::addShape(std::vector<Vec2> corners, Color fill, Color outline, float outlineWidth) {
    shapes_.push_back({std::move(corners), fill, outline, outlineWidth});
    markDirty();
    return *this;
}

Polygon& Polygon::clear() {
    shapes_.clear();
    markDirty();
    return *this;
}

std::unique_ptr<Node> Polygon::cloneSelf() const {
    return std::make_unique<Polygon>(*this);
}

void Polygon::draw(Canvas& canvas, const Placement& placement) const {
    // Every edge fades out over one pixel, which smooths it.
    const float pixel = 1 / canvas.pixelsPerPoint();
    for (const Shape& shape : shapes_) {
        const Contour contour(shape.corners, placement.transform);
        const Color fill = modulate(shape.fill, placement.tint);
        contour.fill(canvas, fill);
        contour.band(canvas, 0, fill, pixel, faded(fill, 0));

        const float width = shape.outlineWidth * placement.transform.magnification();
        if (width <= 0) continue;
        // An outline thinner than a pixel grows fainter instead of thinner: at half a pixel it has
        // half its opacity.
        const Color outline = faded(modulate(shape.outline, placement.tint), std::min(width / pixel, 1.0f));
        // Half the width of the opaque part. With a pixel of 0.5 and a width of 2 it is 0.75; the
        // fades run on to 1.25 on each side and are half gone at 1, so the line looks 2 wide.
        const float solid = std::max(width - pixel, 0.0f) / 2;
        contour.band(canvas, -solid - pixel, faded(outline, 0), -solid, outline);
        contour.band(canvas, -solid, outline, solid, outline);
        contour.band(canvas, solid, outline, solid + pixel, faded(outline, 0));
    }
}

}  // namespace engine
