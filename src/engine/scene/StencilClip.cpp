/*
 * Draws the children into a canvas layer and erases the shapes from it. The shapes hang under one
 * Eraser part, whose z puts it after the children, as erasing works only on what is already drawn.
 */
#include "engine/scene/StencilClip.h"

#include <limits>

#include "engine/scene/Canvas.h"

namespace engine {
namespace {

constexpr int kLastZ = std::numeric_limits<int>::max();

/// The parent of the shapes. It is drawn last, and all that it holds erases.
class Eraser : public Node {
public:
    explicit Eraser(float alphaThreshold) : alphaThreshold_(alphaThreshold) {}

protected:
    std::unique_ptr<Node> cloneSelf() const override { return std::make_unique<Eraser>(*this); }
    void beginDrawing(Canvas& canvas) const override { canvas.beginErasing(alphaThreshold_); }

private:
    float alphaThreshold_;
};

}  // namespace

StencilClip::StencilClip(float alphaThreshold) : shapes_(addPart<Eraser>(kLastZ, alphaThreshold)) {}

// shapes_ is a reference, so the copy must bind it to its own copied part.
StencilClip::StencilClip(const StencilClip& other) : Node(other), shapes_(copyPart(other.shapes_)) {}

std::unique_ptr<Node> StencilClip::cloneSelf() const {
    // The copy constructor is protected, out of reach of std::make_unique.
    return std::unique_ptr<Node>(new StencilClip(*this));
}

void StencilClip::beginDrawing(Canvas& canvas) const {
    canvas.beginLayer();
}

void StencilClip::endDrawing(Canvas& canvas) const {
    canvas.endLayer();
}

}  // namespace engine
