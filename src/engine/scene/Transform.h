#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, turns clockwise by `degrees` and then moves to `position`.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    constexpr bool operator==(const Transform&) const = default;

    bool isInvertible() const { return a * d != b * c; }
    /// The identity when there is no inverse.
    Transform inverse() const;
    /// By how much the more stretched axis grows.
    float magnification() const;
};

}  // namespace engine
