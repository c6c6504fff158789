#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Fitting.h"
#include "engine/base/Geometry.h"
#include "engine/host/Host.h"

namespace engine {

/// The design screen for a display of that shape, the same in every host: 640 points wide and as high as the shape
/// gives, from the 960 of the shortest screen to the 1386 of the tallest. A display of another shape shows it whole,
/// as large as it fits, between bands.
inline Size screenFor(Size display) {
    const float height = std::round(Host::kDesignWidth * display.height / display.width);
    return {Host::kDesignWidth, std::clamp(height, Host::kShortestHeight, Host::kTallestHeight)};
}

/// The scene as large as it fits in the middle of an output, whose own y points down.
class Viewport {
public:
    Viewport() = default;
    Viewport(Size scene, Size output)
        : scene_(scene),
          output_(output),
          scale_(scaleInside(scene, output)),
          topLeft_(std::floor((output.width - scene.width * scale_) / 2 + 0.5f),
                   std::floor((output.height - scene.height * scale_) / 2 + 0.5f)) {}

    Size scene() const { return scene_; }
    Size output() const { return output_; }
    float scale() const { return scale_; }

    Vec2 toOutput(Vec2 point) const { return topLeft_ + Vec2{point.x, scene_.height - point.y} * scale_; }
    /// The origin of the result is its top left corner.
    Rect toOutput(const Rect& box) const {
        return {toOutput(Vec2{box.left(), box.top()}), {box.size.width * scale_, box.size.height * scale_}};
    }
    /// In output pixels; what lies outside it is the bands.
    Rect sceneArea() const { return toOutput(Rect{{}, scene_}); }
    Vec2 toScene(Vec2 point) const {
        return {(point.x - topLeft_.x) / scale_, scene_.height - (point.y - topLeft_.y) / scale_};
    }

private:
    Size scene_;
    Size output_;
    float scale_ = 1;
    Vec2 topLeft_;
};

}  // namespace engine
