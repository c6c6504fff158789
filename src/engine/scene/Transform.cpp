/*
 * Does the longer arithmetic of affine maps: building, inverting and measuring them, and mapping
 * rectangles.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    // Skips the trigonometry and keeps the cross terms exactly 0.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

// All four corners are mapped, since after a turn any of them may be the outermost.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 r = apply(Vec2{rect.right(), rect.top()});
    const Vec2 s = apply(Vec2{rect.left(), rect.top()});
    return Rect::between(std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y}), std::max({p.x, q.x, r.x, s.x}),
                         std::max({p.y, q.y, r.y, s.y}));
}

Transform Transform::inverse() const {
    if (!isInvertible()) return {};
    // Divides by the determinant. A map with scale 2 and tx 10 gives scale 0.5 and tx -5.
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

// The longer of the mapped unit vectors: scale (3, 2) gives 3, whatever the turn.
float Transform::magnification() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace engine
