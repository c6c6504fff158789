/*
 * Supplies the screen's size from the director, and a rectangle whose colour is kept as the node's
 * colour and opacity, so that it is drawn through the placement alone.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Size screenSize() {
    return director().screenSize();
}

Vec2 screenCenter() {
    return screenSize().center();
}

ColorLayer::ColorLayer(Color color, Size size) : Node(size) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

std::unique_ptr<Node> ColorLayer::cloneSelf() const {
    return std::make_unique<ColorLayer>(*this);
}

void ColorLayer::draw(Canvas& canvas, const Placement& placement) const {
    canvas.fillRect({{}, size()}, placement);
}

}  // namespace engine
