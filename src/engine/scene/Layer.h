#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The visible area in design points: 640 wide, and as high as the screen's shape makes it.
Size screenSize();
Vec2 screenCenter();

/// A container as large as the screen.
class Layer : public Node {
public:
    Layer() : Node(screenSize()) {}
};

/// A rectangle of one colour, as large as the screen unless told otherwise. The colour's alpha is its opacity.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color = Color::black(), Size size = screenSize());

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const Placement& placement) const override;
};

}  // namespace engine
