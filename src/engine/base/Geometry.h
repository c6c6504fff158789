/*
 * Plain value types for placing and colouring things: points, sizes, rectangles and colours. A
 * rectangle is stored as its bottom-left corner and a size, and its other edges and its centre are
 * worked out on request. Union and intersection pick edges from both operands and hand them to one
 * builder, which keeps the sides from going negative.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Lets `{column * 90, y}` be written with any mix of whole and real numbers.
template <class T>
concept Coordinate = std::is_arithmetic_v<T>;

/// A point or an offset in design points; y points up.
struct Vec2 {
    constexpr Vec2() = default;
    // The two types are deduced separately, so an int variable and a double may stand together in
    // braces, where plain float parameters would refuse them as narrowing.
    constexpr Vec2(Coordinate auto x, Coordinate auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;

    float x = 0;
    float y = 0;
};

struct Size {
    constexpr Size() = default;
    constexpr Size(Coordinate auto width, Coordinate auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;

    float width = 0;
    float height = 0;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    // All four edges count as inside, so a rectangle of size zero still contains its origin
    // although isEmpty() is true.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    // Edges in the wrong order give a side of 0: between(10, 0, 4, 5) has its origin at (10, 0)
    // and a size of 0 by 5.
    static constexpr Rect between(float left, float bottom, float right, float top) {
        return {{left, bottom}, {std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)}};
    }
    // An empty operand still counts by its position: a 5 by 5 rectangle at (10, 10) united with a
    // default one covers (0, 0) to (15, 15).
    constexpr Rect united(const Rect& other) const {
        return between(std::min(left(), other.left()), std::min(bottom(), other.bottom()),
                       std::max(right(), other.right()), std::max(top(), other.top()));
    }
    // Rectangles that are apart, or only touch, give an empty result, so test it with isEmpty().
    constexpr Rect intersected(const Rect& other) const {
        return between(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                       std::min(right(), other.right()), std::min(top(), other.top()));
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Nothing for an empty rectangle, whatever the signs of its sides.
constexpr float areaOf(const Rect& rect) {
    // Without the test, sides of -2 and -3 would multiply to an area of 6.
    return rect.isEmpty() ? 0 : rect.size.width * rect.size.height;
}

/// Anchor points, as shares of a node's size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb, uint8_t alpha = 255) {
        // Each cast keeps the low eight bits: for 0x336699 the shift by 8 leaves 0x3366, and g
        // becomes 0x66.
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black(uint8_t alpha = 255) { return {0, 0, 0, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
