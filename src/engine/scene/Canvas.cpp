#include "engine/scene/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Quad quadOver(const Rect& target, const Placement& placement, Vec2 lowUv, Vec2 highUv) {
    const auto corner = [&](float x, float y, Vec2 uv) {
        return Vertex{placement.transform.apply(Vec2{x, y}), placement.tint, uv};
    };
    return {corner(target.left(), target.bottom(), lowUv), corner(target.right(), target.bottom(), {highUv.x, lowUv.y}),
            corner(target.right(), target.top(), highUv), corner(target.left(), target.top(), {lowUv.x, highUv.y})};
}

/// Texture coordinates across a triangle that span less than this show its picture stretched flat.
constexpr double kFlatPicture = 1e-12;

/// A convex outline in texture coordinates, its corners in order: a box with its four corners cut off at most.
struct Outline {
    std::array<std::pair<double, double>, 8> corners;
    size_t count = 0;
};

/// The part of the outline where a * u + b * v is at least `least`.
Outline within(const Outline& outline, double a, double b, double least) {
    Outline kept;
    for (size_t i = 0; i < outline.count; ++i) {
        const auto [u, v] = outline.corners[i];
        const auto [nextU, nextV] = outline.corners[(i + 1) % outline.count];
        const double here = a * u + b * v - least, there = a * nextU + b * nextV - least;
        if (here >= 0 && kept.count < kept.corners.size()) kept.corners[kept.count++] = {u, v};
        if ((here < 0) != (there < 0) && kept.count < kept.corners.size()) {
            const double share = here / (here - there);
            kept.corners[kept.count++] = {u + share * (nextU - u), v + share * (nextV - v)};
        }
    }
    return kept;
}

}  // namespace

std::optional<std::pair<Vec2, Vec2>> shownBox(const Quad& quad, std::span<const Vec2, 4> corners,
                                              const VisiblePart& visible) {
    if (visible.isEmpty()) return std::nullopt;
    const Rect& part = visible.box;
    // The canvas draws a quad as two triangles, each with its picture laid straight on it from its corners' texture
    // coordinates, clamped as the canvas clamps them. What a triangle shows lies within its own box and within what
    // the visible part of its picture becomes on it.
    const auto uvOf = [&](size_t corner) {
        return std::pair{std::clamp(static_cast<double>(quad[corner].uv.x), 0.0, 1.0),
                         std::clamp(static_cast<double>(quad[corner].uv.y), 0.0, 1.0)};
    };
    std::optional<std::pair<Vec2, Vec2>> box;
    const auto include = [&box](Vec2 from, Vec2 to) {
        box = box ? std::pair(Vec2{std::min(box->first.x, from.x), std::min(box->first.y, from.y)},
                              Vec2{std::max(box->second.x, to.x), std::max(box->second.y, to.y)})
                  : std::pair(from, to);
    };
    for (const auto& [a, b, c] : {std::array<size_t, 3>{0, 1, 2}, std::array<size_t, 3>{0, 2, 3}}) {
        const Vec2 pa = corners[a], pb = corners[b], pc = corners[c];
        const Vec2 least{std::min({pa.x, pb.x, pc.x}), std::min({pa.y, pb.y, pc.y})};
        const Vec2 most{std::max({pa.x, pb.x, pc.x}), std::max({pa.y, pb.y, pc.y})};
        const auto [ua, va] = uvOf(a);
        const auto [ub, vb] = uvOf(b);
        const auto [uc, vc] = uvOf(c);
        const double du1 = ub - ua, dv1 = vb - va, du2 = uc - ua, dv2 = vc - va;
        const double det = du1 * dv2 - dv1 * du2;
        if (std::abs(det) < kFlatPicture) {
            // A picture stretched along a line or to a point: what it shows is not told by where.
            include(least, most);
            continue;
        }
        const double left = std::max<double>(part.left(), std::min({ua, ub, uc}));
        const double right = std::min<double>(part.right(), std::max({ua, ub, uc}));
        const double top = std::max<double>(part.bottom(), std::min({va, vb, vc}));
        const double bottom = std::min<double>(part.top(), std::max({va, vb, vc}));
        if (right <= left || bottom <= top) continue;  // it shows none of the visible part
        Outline outline{{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, 4};
        if (visible.pixels != Size{}) {
            // The corners cut off along the diagonals, in the picture's pixels.
            const double width = visible.pixels.width, height = visible.pixels.height;
            outline = within(outline, width, height, visible.leastSum);
            outline = within(outline, -width, -height, -visible.mostSum);
            outline = within(outline, width, -height, visible.leastDifference);
            outline = within(outline, -width, height, -visible.mostDifference);
            if (outline.count == 0) continue;
        }
        Vec2 from{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vec2 to{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (size_t i = 0; i < outline.count; ++i) {
            const auto [u, v] = outline.corners[i];
            const double du = u - ua, dv = v - va;
            const double alongB = (du * dv2 - dv * du2) / det, alongC = (du1 * dv - dv1 * du) / det;
            const Vec2 at{static_cast<float>(pa.x + alongB * (pb.x - pa.x) + alongC * (pc.x - pa.x)),
                          static_cast<float>(pa.y + alongB * (pb.y - pa.y) + alongC * (pc.y - pa.y))};
            from = {std::min(from.x, at.x), std::min(from.y, at.y)};
            to = {std::max(to.x, at.x), std::max(to.y, at.y)};
        }
        from = {std::max(from.x, least.x), std::max(from.y, least.y)};
        to = {std::min(to.x, most.x), std::min(to.y, most.y)};
        if (from.x <= to.x && from.y <= to.y) include(from, to);
    }
    return box;
}

Color modulate(Color first, Color second) {
    const auto product = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {product(first.r, second.r), product(first.g, second.g), product(first.b, second.b),
            product(first.a, second.a)};
}

void Canvas::fillRect(const Rect& target, const Placement& placement) {
    if (placement.tint.a > 0 && !target.isEmpty()) drawQuad({}, quadOver(target, placement, {}, {}));
}

void Canvas::drawPicture(const Picture& picture, const Rect& target, const Placement& placement, Blend blend, Grey grey,
                         const Rect& part) {
    if (!picture || placement.tint.a == 0 || target.isEmpty()) return;
    drawQuad({picture.texture.get(), blend, grey},
             quadOver(target, placement, picture.uvAt(part.origin), picture.uvAt({part.right(), part.top()})));
}

}  // namespace engine
