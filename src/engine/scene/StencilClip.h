#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its children everywhere but on its shapes: a veil with a hole. Touches take no notice of the hole.
class StencilClip : public Node {
public:
    /// A shape cuts where its picture's alpha, from 0 to 1, is above the threshold.
    explicit StencilClip(float alphaThreshold = 0);

    /// Builds a shape in place. It is a node like any other, placed in the clip's space, and may run actions.
    template <class T, class... Args>
    T& addShape(Args&&... args) {
        return shapes_.add<T>(std::forward<Args>(args)...);
    }

protected:
    StencilClip(const StencilClip& other);

    std::unique_ptr<Node> cloneSelf() const override;
    void beginDrawing(Canvas& canvas) const override;
    void endDrawing(Canvas& canvas) const override;

private:
    Node& shapes_;
};

}  // namespace engine
