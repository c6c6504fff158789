#include "engine/scene/Canvas.h"

namespace engine {
namespace {

Quad quadOver(const Rect& target, const Placement& placement, Vec2 lowUv, Vec2 highUv) {
    const auto corner = [&](float x, float y, Vec2 uv) {
        return Vertex{placement.transform.apply(Vec2{x, y}), placement.tint, uv};
    };
    return {corner(target.left(), target.bottom(), lowUv), corner(target.right(), target.bottom(), {highUv.x, lowUv.y}),
            corner(target.right(), target.top(), highUv), corner(target.left(), target.top(), {lowUv.x, highUv.y})};
}

}  // namespace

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
